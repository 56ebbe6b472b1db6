#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>

// Runs the event loop until the condition holds or the time is up; true if it holds.
template <typename Condition>
bool processEventsUntil(Condition condition,
                        std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeout.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
