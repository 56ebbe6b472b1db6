/*
 * Converts between local date-times held as day-count doubles and Unix milliseconds through the C
 * library's broken-down time fields in the machine's time zone, and names files by the local time
 * now. Each conversion hands whole seconds to the C library and carries the millisecond remainder
 * alongside.
 */
#include "history/wall_clock.h"

#include "base/day_count.h"

#include <ctime>

namespace history {

namespace {

// The Gregorian calendar repeats itself, weekdays too, every 400 years.
constexpr int calendarCycleYears = 400;
constexpr std::int64_t calendarCycleSeconds = std::int64_t{146'097} * 86'400;
constexpr int firstYearOfEveryCLibrary = 1970 - 1900;

// The UTC time of local fields. Windows' C library makes no time before 1970: such a time is
// made a calendar cycle later and moved back by it.
std::int64_t utcSecondsOf(std::tm fields) {
    // mktime normalises the fields it is given, so the retry below must start from an untouched
    // copy.
    std::tm asGiven = fields;
    const std::time_t utc = std::mktime(&asGiven);
    // Any success, or a failure in 1970 or later, is returned as mktime gave it; only an earlier
    // year is shifted.
    if (utc != -1 || fields.tm_year >= firstYearOfEveryCLibrary)
        return utc;
    fields.tm_year += calendarCycleYears;
    return static_cast<std::int64_t>(std::mktime(&fields)) - calendarCycleSeconds;
}

std::tm localFieldsOf(std::time_t time) {
    std::tm fields{};
#ifdef _WIN32
    localtime_s(&fields, &time);
#else
    localtime_r(&time, &fields);
#endif
    return fields;
}

} // namespace

std::int64_t unixMsFromLocalDateTime(double localDateTime) {
    const day_count::CivilDateTime local = day_count::toCivil(localDateTime);
    constexpr std::int64_t msPerSecond = 1000;
    // Example: msOfDay 45,296,789 gives 45,296 seconds, which is 12:34:56, and the 789 ms are
    // added back after the conversion.
    const std::int64_t secondsOfDay = local.msOfDay / msPerSecond;
    std::tm fields{};
    fields.tm_year = local.year - 1900;
    fields.tm_mon = static_cast<int>(local.month) - 1;
    fields.tm_mday = static_cast<int>(local.day);
    fields.tm_hour = static_cast<int>(secondsOfDay / 3600);
    fields.tm_min = static_cast<int>(secondsOfDay / 60 % 60);
    fields.tm_sec = static_cast<int>(secondsOfDay % 60);
    // -1 lets mktime decide whether daylight saving applies at that local time.
    fields.tm_isdst = -1;
    return utcSecondsOf(fields) * msPerSecond + local.msOfDay % msPerSecond;
}

double localDateTimeFromUnixMs(std::int64_t unixMs) {
    constexpr std::int64_t msPerSecond = 1000;
    // A floored remainder: for -1 ms it is 999, and (-1 - 999) / 1000 is second -1 exactly, so
    // times before the epoch land on the right second.
    const std::int64_t ms = (unixMs % msPerSecond + msPerSecond) % msPerSecond;
    const std::tm fields = localFieldsOf(static_cast<std::time_t>((unixMs - ms) / msPerSecond));
    const std::int64_t secondsOfDay = (fields.tm_hour * 60 + fields.tm_min) * 60 + fields.tm_sec;
    return day_count::fromCivil({.year = fields.tm_year + 1900,
                                 .month = static_cast<unsigned>(fields.tm_mon + 1),
                                 .day = static_cast<unsigned>(fields.tm_mday),
                                 .msOfDay = secondsOfDay * msPerSecond + ms});
}

std::string localTimestampNow() {
    const std::tm fields = localFieldsOf(std::time(nullptr));
    // 16 bytes: the 15 characters of the pattern and its terminator.
    char text[sizeof "YYYYMMDD-HHMMSS"];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &fields);
    return text;
}

} // namespace history
