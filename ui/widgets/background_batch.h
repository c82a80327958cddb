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

namespace tervana {

class BackgroundBatch : public QObject {
    Q_OBJECT
public:
    explicit BackgroundBatch(QObject* parent = nullptr);
    // Cancels a running batch and waits for its current job.
    ~BackgroundBatch() override;

    // Runs job(0) … job(count − 1) in order on the worker thread; a batch still running is
    // cancelled first.
    void start(std::size_t count, std::function<void(std::size_t)> job);
    // Stops after the job in progress and waits for it; no signal comes after this returns.
    void cancel();
    bool running() const { return thread_ != nullptr; }

signals:
    // On the window's thread: jobs 0 … done − 1 are finished.
    void progressed(std::size_t done, std::size_t count);
    // On the window's thread, after the last job (or after a cancel from the worker's side).
    void finished();

private:
    void reap();

    QThread* thread_ = nullptr;
    std::atomic<bool> cancelled_{false};
    unsigned generation_ = 0;  // signals of a batch that was cancelled are dropped
};

}  // namespace tervana
