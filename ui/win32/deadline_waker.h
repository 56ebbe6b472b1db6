#pragma once

#include "ui/clock.h"
#include "ui/wake_lead.h"

#include <windows.h>

#include <mutex>
#include <optional>
#include <thread>

namespace win32ui {

// Microseconds on the monotonic clock (the performance counter).
ui::Instant monotonicMicroseconds();

// Wakes the window's thread at the scheduler's earliest deadline by posting a message to the
// window: a posted message is dispatched by every message loop of the thread, the confirmation
// box's own loop too, so timers keep firing while it is open (an APC or a wait of the program's
// own loop would not be run there).
//
// A worker thread waits on a waitable timer (a high-resolution one where Windows has it) armed
// a little ahead of the deadline, as far as the recent wake-ups came late, and posts the
// message; the window's thread then waits out the rest on the clock, so the timers run at the
// deadline, never before it. Waking a thread and dispatching a message take a while, and every
// late wake-up lengthens a period.
class DeadlineWaker {
public:
    DeadlineWaker(HWND window, UINT message);
    ~DeadlineWaker();
    DeadlineWaker(const DeadlineWaker&) = delete;
    DeadlineWaker& operator=(const DeadlineWaker&) = delete;

    // nullopt disarms it.
    void wakeAt(std::optional<ui::Instant> deadline);

    // On the message: true when it is for the deadline now armed, once that deadline has
    // passed; false for a message that an earlier deadline left behind.
    bool deadlineCame();

private:
    void run();

    HWND window_;
    UINT message_;
    HANDLE changed_;
    HANDLE timer_;
    std::mutex mutex_;
    std::optional<ui::Instant> deadline_;
    // When the timer was due to go off for the deadline, once its message is posted.
    std::optional<ui::Instant> postedFor_;
    ui::WakeLead wakeLead_;
    bool stopping_ = false;
    // The system timer ticks faster while the waker lives, for a plain waitable timer.
    bool systemTimerSped_ = false;
    std::thread worker_;
};

} // namespace win32ui
