#pragma once

#include "base/day_count.h"

#include <cstdint>

// The drill's clock runs from StartTime, set at the first countdown tick; a start of exactly 0
// means the clock never started, and what it measures is then zero.

// Whole minutes (not reduced modulo 60) and the seconds within the minute from start to end.
using ElapsedTime = day_count::MinutesAndSeconds;
ElapsedTime elapsedBetween(double start, double end);

// The milliseconds from start to end.
std::int64_t drilledMsBetween(double start, double end);
