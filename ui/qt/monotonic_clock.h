#pragma once

#include "ui/clock.h"

namespace qtui {

// Microseconds on the monotonic clock the timer waker is armed on (CLOCK_MONOTONIC on Linux).
ui::Instant monotonicMicroseconds();

} // namespace qtui
