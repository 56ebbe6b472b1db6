#include "drill/random_draw.h"

#include <random>

namespace {
std::mt19937& generator() {
    static std::mt19937 engine;
    return engine;
}
} // namespace

void seedRandomDraw(std::uint64_t seed) {
    generator().seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
}

int drawPosition(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(generator());
}
