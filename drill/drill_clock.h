#pragma once

#include <cstdint>

// Whole minutes and the seconds within the minute between two date-times.
struct ElapsedTime {
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};

// Minutes are total minutes, not reduced modulo 60. A start of exactly 0 means the clock never
// started, and the elapsed time is then zero.
ElapsedTime elapsedBetween(double start, double end);
