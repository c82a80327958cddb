#include "ui/widgets/background_batch.h"

#include <QThread>

namespace tervana {

BackgroundBatch::BackgroundBatch(QObject* parent) : QObject(parent) {}

BackgroundBatch::~BackgroundBatch() {
    cancel();
}

void BackgroundBatch::start(std::size_t count, std::function<void(std::size_t)> job) {
    cancel();
    cancelled_ = false;
    const unsigned generation = ++generation_;
    thread_ = QThread::create([this, count, job = std::move(job), generation] {
        for (std::size_t i = 0; i < count && !cancelled_; ++i) {
            job(i);
            // The window's thread runs the signal; a batch cancelled meanwhile says nothing.
            QMetaObject::invokeMethod(
                this,
                [this, i, count, generation] {
                    if (generation == generation_)
                        emit progressed(i + 1, count);
                },
                Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation != generation_)
                    return;
                reap();
                emit finished();
            },
            Qt::QueuedConnection);
    });
    thread_->start();
}

void BackgroundBatch::cancel() {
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
