// Many calculations on a thread of their own, so that a window stays responsive and shows how
// far they are. The jobs are numbered; each writes its own result (the caller's storage, sized
// beforehand), and the window reads result i once `progressed` has counted past it.
// NOTE: the engine keeps no state between calls, so a job is safe on the worker thread as long
// as it calculates a project of its own (a copy).
#pragma once

#include <QObject>
#include <atomic>
#include <cstddef>
#include <functional>

class QThread;
class QTimer;

namespace tervana {

class BackgroundBatch : public QObject {
    Q_OBJECT
public:
    // How often the window hears of the jobs done meanwhile.
    static constexpr int kRefreshMs = 150;

    explicit BackgroundBatch(QObject* parent = nullptr);
    // Cancels a running batch and waits for its current job.
    ~BackgroundBatch() override;

    // Runs job(0) … job(count − 1) in order on the worker thread; a batch still running is
    // cancelled first.
    void start(std::size_t count, std::function<void(std::size_t)> job);
    // Stops after the job in progress and waits for it; no signal comes after this returns.
    // done() then says how many jobs finished.
    void cancel();
    bool running() const { return thread_ != nullptr; }
    // The jobs finished so far (of the batch running or last run).
    std::size_t done() const { return done_.load(std::memory_order_acquire); }

signals:
    // On the window's thread, at most every kRefreshMs while jobs finish, and once more after
    // the last: jobs 0 … done − 1 are finished.
    void progressed(std::size_t done, std::size_t count);
    // On the window's thread, after the last job (or after a cancel from the worker's side).
    void finished();

private:
    void report();
    void reap();

    QThread* thread_ = nullptr;
    QTimer* timer_ = nullptr;
    std::atomic<bool> cancelled_{false};
    std::atomic<std::size_t> done_{0};
    std::size_t count_ = 0;
    std::size_t reported_ = 0;
    unsigned generation_ = 0;  // the end of a batch that was cancelled is dropped
};

}  // namespace tervana
