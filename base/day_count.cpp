#include "base/day_count.h"

#include <chrono>
#include <cmath>

namespace day_count {

namespace {

constexpr double hoursPerDay = 24;
constexpr double minutesPerHour = 60;
constexpr double secondsPerMinute = 60;

constexpr std::chrono::sys_days dayZero{std::chrono::year{1899} / 12 / 30};

} // namespace

double fromCivil(const CivilDateTime& dateTime) {
    using namespace std::chrono;
    const year_month_day date{year{dateTime.year}, month{dateTime.month}, day{dateTime.day}};
    return static_cast<double>((sys_days{date} - dayZero).count()) +
           static_cast<double>(dateTime.msOfDay) / static_cast<double>(millisecondsPerDay);
}

CivilDateTime toCivil(double dateTime) {
    using namespace std::chrono;
    // The fraction is split off exactly, so the milliseconds keep the precision of the day.
    const double wholeDays = std::floor(dateTime);
    auto dayNumber = static_cast<std::int64_t>(wholeDays);
    std::int64_t msOfDay = millisecondsIn(dateTime - wholeDays);
    if (msOfDay == millisecondsPerDay) {
        ++dayNumber;
        msOfDay = 0;
    }
    const year_month_day date{dayZero + days{dayNumber}};
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()), msOfDay};
}

std::int64_t millisecondsIn(double days) {
    return std::llround(days * static_cast<double>(millisecondsPerDay));
}

MinutesAndSeconds minutesAndSecondsIn(double days) {
    const double minutes = days * hoursPerDay * minutesPerHour;
    const double seconds = days * hoursPerDay * minutesPerHour * secondsPerMinute;
    return {static_cast<std::int64_t>(std::trunc(minutes)),
            static_cast<std::int64_t>(std::trunc(seconds)) %
                static_cast<std::int64_t>(secondsPerMinute)};
}

} // namespace day_count
