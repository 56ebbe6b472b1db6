#pragma once

#include <cstdint>
#include <string>

namespace history {

// Milliseconds since the Unix epoch (UTC) of a local date-time given as days since 30 December
// 1899 plus the fraction of the day, in the machine's time zone.
std::int64_t unixMsFromLocalDateTime(double localDateTime);
// The other way: the local date-time of milliseconds since the Unix epoch (UTC).
double localDateTimeFromUnixMs(std::int64_t unixMs);

// The machine's local time now as YYYYMMDD-HHMMSS, for names of files.
std::string localTimestampNow();

} // namespace history
