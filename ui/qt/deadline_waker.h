#pragma once

#include "ui/clock.h"

#include <functional>
#include <memory>
#include <optional>

namespace qtui {

// Microseconds on the monotonic clock the waker is armed on (CLOCK_MONOTONIC on Linux).
ui::Instant monotonicMicroseconds();

// One wake-up call on the event loop, re-armed to the scheduler's earliest deadline on the
// monotonic clock; it calls back once that deadline has passed.
class DeadlineWaker {
public:
    using Callback = std::function<void()>;

    virtual ~DeadlineWaker() = default;
    // nullopt disarms it.
    virtual void wakeAt(std::optional<ui::Instant> deadline) = 0;
};

// On Linux a timerfd armed in microseconds; a millisecond Qt timer elsewhere, and wherever the
// timerfd fails.
std::unique_ptr<DeadlineWaker> makeDeadlineWaker(DeadlineWaker::Callback onDeadline);

// The millisecond Qt timer alone.
std::unique_ptr<DeadlineWaker> makePreciseTimerWaker(DeadlineWaker::Callback onDeadline);

} // namespace qtui
