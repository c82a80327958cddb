// Runs the event loop until a condition holds, for the tests of work done in the background
// (downloads, desktop tools).
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace tervana::testing {

// True when `done` came true before `milliseconds` passed.
template <class F>
bool WaitFor(F done, int milliseconds = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

}  // namespace tervana::testing
