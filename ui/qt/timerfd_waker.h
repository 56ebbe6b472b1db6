#pragma once

#include "ui/qt/deadline_waker.h"

#include <sys/timerfd.h>
#include <sys/types.h>
#include <unistd.h>

namespace qtui {

// The system calls of the timerfd waker; tests put failing ones in their place.
struct TimerfdCalls {
    int (*create)(int clockId, int flags) = ::timerfd_create;
    int (*setTime)(int fd, int flags, const itimerspec* value, itimerspec* old) = ::timerfd_settime;
    ssize_t (*read)(int fd, void* buffer, size_t size) = ::read;
};

// Linux only: a timerfd armed in microseconds. Should the timerfd not be created, or arming or
// reading it fail later, it says so in one line on stderr and the millisecond Qt timer wakes
// the scheduler from then on, so the timers never stop.
std::unique_ptr<DeadlineWaker> makeTimerfdWaker(DeadlineWaker::Callback onDeadline,
                                                const TimerfdCalls& calls = {});

} // namespace qtui
