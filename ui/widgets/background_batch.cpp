#include "ui/widgets/background_batch.h"

#include <QThread>
#include <QTimer>

namespace tervana {

BackgroundBatch::BackgroundBatch(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setInterval(kRefreshMs);
    connect(timer_, &QTimer::timeout, this, &BackgroundBatch::report);
}

BackgroundBatch::~BackgroundBatch() {
    cancel();
}

// NOTE: every finished job posted a signal of its own, and a window that rebuilt its table
// for each took minutes over thousands of files, its buttons answering only when the batch
// ended; the window now hears of the jobs done a few times a second.
void BackgroundBatch::start(std::size_t count, std::function<void(std::size_t)> job) {
    cancel();
    cancelled_ = false;
    done_ = 0;
    count_ = count;
    reported_ = 0;
    const unsigned generation = ++generation_;
    thread_ = QThread::create([this, count, job = std::move(job), generation] {
        for (std::size_t i = 0; i < count && !cancelled_; ++i) {
            job(i);
            done_.store(i + 1, std::memory_order_release);
        }
        // The window's thread ends the batch; a batch cancelled meanwhile says nothing.
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation != generation_)
                    return;
                timer_->stop();
                reap();
                report();
                emit finished();
            },
            Qt::QueuedConnection);
    });
    thread_->start();
    timer_->start();
}

void BackgroundBatch::report() {
    const std::size_t done = this->done();
    if (done == reported_)
        return;
    reported_ = done;
    emit progressed(done, count_);
}

void BackgroundBatch::cancel() {
    timer_->stop();
    if (!thread_)
        return;
    cancelled_ = true;
    ++generation_;
    reap();
}

void BackgroundBatch::reap() {
    if (!thread_)
        return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
}

}  // namespace tervana
