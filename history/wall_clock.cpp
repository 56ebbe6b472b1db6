#include "history/wall_clock.h"

#include <cmath>
#include <ctime>

namespace history {

namespace {
constexpr std::int64_t millisecondsPerDay = 86'400'000;
constexpr std::int64_t millisecondsPerSecond = 1000;
constexpr double unixEpochDay = 25569; // 1 January 1970, counted from 30 December 1899
} // namespace

std::int64_t unixMsFromLocalDateTime(double localDateTime) {
    // The local fields, read as if they were UTC, then given to mktime as local time.
    const std::int64_t localMs =
        std::llround((localDateTime - unixEpochDay) * static_cast<double>(millisecondsPerDay));
    const std::int64_t wholeSeconds =
        localMs >= 0 ? localMs / millisecondsPerSecond
                     : (localMs - millisecondsPerSecond + 1) / millisecondsPerSecond;
    const std::time_t asIfUtc = static_cast<std::time_t>(wholeSeconds);
    std::tm fields{};
    gmtime_r(&asIfUtc, &fields);
    fields.tm_isdst = -1;
    const std::time_t utc = std::mktime(&fields);
    return static_cast<std::int64_t>(utc) * millisecondsPerSecond +
           (localMs - wholeSeconds * millisecondsPerSecond);
}

std::string localTimestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    char text[sizeof "YYYYMMDD-HHMMSS"];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &fields);
    return text;
}

} // namespace history
