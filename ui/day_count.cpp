#include "ui/day_count.h"

#include <chrono>

namespace ui {

namespace {

constexpr double millisecondsPerDay = 86'400'000.0;

} // namespace

double daysSinceDayZero(const DateTime& dateTime) {
    using namespace std::chrono;
    constexpr sys_days dayZero = year{1899} / December / 30;
    const sys_days date = year{dateTime.year} / month{dateTime.month} / day{dateTime.day};
    return static_cast<double>((date - dayZero).count()) +
           dateTime.millisecondOfDay / millisecondsPerDay;
}

} // namespace ui
