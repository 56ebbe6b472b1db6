#include "ui/qt/monotonic_clock.h"

#include <chrono>

#ifdef KESTROVA_HAVE_TIMERFD
#include <ctime>
#endif

namespace qtui {

ui::Instant monotonicMicroseconds() {
#ifdef KESTROVA_HAVE_TIMERFD
    // The clock the timerfd counts on, read directly.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    constexpr ui::Instant microsecondsPerSecond = 1'000'000;
    constexpr ui::Instant nanosecondsPerMicrosecond = 1'000;
    return ui::Instant{now.tv_sec} * microsecondsPerSecond +
           now.tv_nsec / nanosecondsPerMicrosecond;
#else
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
#endif
}

} // namespace qtui
