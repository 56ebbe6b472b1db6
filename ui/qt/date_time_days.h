#pragma once

class QDateTime;

namespace qtui {

// A date-time as whole days since 30 December 1899 plus the fraction of the day, to the
// millisecond.
double toDays(const QDateTime& dateTime);

// The local wall-clock date-time now, in days.
double localDateTimeNow();

} // namespace qtui
