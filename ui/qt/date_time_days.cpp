/*
 * Converts Qt date-times to fractional day counts from 30 December 1899.
 */
#include "ui/qt/date_time_days.h"

#include <QDateTime>

namespace qtui {

namespace {
constexpr double millisecondsPerDay = 86'400'000.0;
const QDate dayZero(1899, 12, 30);
} // namespace

double toDays(const QDateTime& dateTime) {
    // Noon adds 43,200,000 / 86,400,000 = 0.5 to the whole days.
    return static_cast<double>(dayZero.daysTo(dateTime.date())) +
           dateTime.time().msecsSinceStartOfDay() / millisecondsPerDay;
}

double localDateTimeNow() {
    return toDays(QDateTime::currentDateTime());
}

} // namespace qtui
