#pragma once

#include "ui/qt/deadline_waker.h"

namespace qtui {

// Linux only: a timerfd armed in microseconds; nullptr where no timerfd can be had.
std::unique_ptr<DeadlineWaker> makeTimerfdWaker(DeadlineWaker::Callback onDeadline);

} // namespace qtui
