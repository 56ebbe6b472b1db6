#pragma once

#include <string>

namespace bench {

// One figure of the benchmark table: what was measured, its value and goal as text, and whether
// the goal was met.
struct Figure {
    std::string name;
    std::string measured;
    std::string goal;
    bool met = false;
};

// Prints the figure as one Markdown table row on standard output; the runner prints the header.
void printRow(const Figure& figure);

// A number with a fixed count of decimals.
std::string fixed(double value, int decimals);

} // namespace bench
