#pragma once

#include <cstdint>

// The drill's date-times: whole days since 30 December 1899 plus the fraction of the day, in
// local time. Runtimes make them from the fields of the local date and time; the drill measures
// with them; the history turns them into other clocks.
namespace day_count {

inline constexpr std::int64_t millisecondsPerDay = 86'400'000;
// The Unix epoch, 1 January 1970, in days since 30 December 1899.
inline constexpr double unixEpochDays = 25569;

// Milliseconds since the Unix epoch as days since 30 December 1899, the zone not changed.
inline double fromUnixMs(std::int64_t unixMs) {
    return unixEpochDays + static_cast<double>(unixMs) / static_cast<double>(millisecondsPerDay);
}

// A date and time by its fields: the calendar date and the milliseconds since its midnight.
struct CivilDateTime {
    int year = 1899;
    unsigned month = 12; // 1 to 12
    unsigned day = 30;   // 1 to 31
    std::int64_t msOfDay = 0;
};

double fromCivil(const CivilDateTime& dateTime);
// To the nearest millisecond.
CivilDateTime toCivil(double dateTime);

// The length of a span of days, to the nearest millisecond.
std::int64_t millisecondsIn(double days);

// Whole minutes (total minutes, not reduced modulo 60) and the whole seconds within the minute
// of a span of days. The factors are applied one after the other, in floating point, before
// truncating.
struct MinutesAndSeconds {
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};
MinutesAndSeconds minutesAndSecondsIn(double days);

} // namespace day_count
