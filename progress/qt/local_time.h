#pragma once

#include <cstdint>

namespace progress_qt {

// The local wall-clock time of a UTC instant, in the system's time zone, both in milliseconds
// since the Unix epoch.
std::int64_t localTimeMs(std::int64_t utcMs);

} // namespace progress_qt
