/*
 * Adds the system time zone's offset at that instant, given in seconds and multiplied by 1000, to
 * the UTC milliseconds.
 */
#include "progress/qt/local_time.h"

#include <QDateTime>

namespace progress_qt {

std::int64_t localTimeMs(std::int64_t utcMs) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime);
    return utcMs + std::int64_t{local.offsetFromUtc()} * 1000;
}

} // namespace progress_qt
