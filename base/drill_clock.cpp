#include "base/drill_clock.h"
#include "base/day_count.h"

ElapsedTime elapsedBetween(double start, double end) {
    return start == 0.0 ? ElapsedTime{} : day_count::minutesAndSecondsIn(end - start);
}

std::int64_t drilledMsBetween(double start, double end) {
    return start == 0.0 ? 0 : day_count::millisecondsIn(end - start);
}
