#include "drill/drill_clock.h"

#include <cmath>

namespace {
constexpr double hoursPerDay = 24;
constexpr double minutesPerHour = 60;
constexpr double secondsPerMinute = 60;
} // namespace

ElapsedTime elapsedBetween(double start, double end) {
    if (start == 0.0)
        return {};
    const double days = end - start;
    // The factors are applied one after the other, in floating point, before truncating.
    const double minutes = days * hoursPerDay * minutesPerHour;
    const double seconds = days * hoursPerDay * minutesPerHour * secondsPerMinute;
    return {static_cast<std::int64_t>(std::trunc(minutes)),
            static_cast<std::int64_t>(std::trunc(seconds)) %
                static_cast<std::int64_t>(secondsPerMinute)};
}
