#include "history/wall_clock.h"

#include "base/day_count.h"

#include <ctime>

namespace history {

std::int64_t unixMsFromLocalDateTime(double localDateTime) {
    const day_count::CivilDateTime local = day_count::toCivil(localDateTime);
    constexpr std::int64_t msPerSecond = 1000;
    const std::int64_t secondsOfDay = local.msOfDay / msPerSecond;
    std::tm fields{};
    fields.tm_year = local.year - 1900;
    fields.tm_mon = static_cast<int>(local.month) - 1;
    fields.tm_mday = static_cast<int>(local.day);
    fields.tm_hour = static_cast<int>(secondsOfDay / 3600);
    fields.tm_min = static_cast<int>(secondsOfDay / 60 % 60);
    fields.tm_sec = static_cast<int>(secondsOfDay % 60);
    fields.tm_isdst = -1;
    const std::time_t utc = std::mktime(&fields);
    return static_cast<std::int64_t>(utc) * msPerSecond + local.msOfDay % msPerSecond;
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
