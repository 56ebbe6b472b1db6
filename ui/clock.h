#pragma once

#include <cstdint>
#include <optional>

namespace ui {

// Microseconds on a monotonic clock.
using Instant = std::int64_t;

inline constexpr Instant microsecondsPerMillisecond = 1000;

// The time source of the scheduler, and where it asks to be woken up.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant monotonicNow() = 0;
    // The scheduler's earliest deadline changed; nullopt when no timer is armed. Each deadline
    // is told once: the clock calls back once it has passed, however the wait is made up.
    virtual void wakeAt(std::optional<Instant> deadline) = 0;
};

} // namespace ui
