#pragma once

namespace ui {

// A date of the Gregorian calendar and a time of that day.
struct DateTime {
    int year = 1899;
    unsigned month = 12; // 1 to 12
    unsigned day = 30;   // 1 to 31
    int millisecondOfDay = 0;
};

// Whole days since 30 December 1899 plus the fraction of the day, to the millisecond: the form
// in which the runtime gives the local date-time.
double daysSinceDayZero(const DateTime& dateTime);

} // namespace ui
