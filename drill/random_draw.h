#pragma once

#include <cstdint>

// The drill's pseudo-random generator: seeded once from the clock at activation, then used for a
// uniform draw of a position in the question pool.
void seedRandomDraw(std::uint64_t seed);

// A uniformly random integer in 0..count-1; count must be at least 1.
int drawPosition(int count);
