#include "bench/result_table.h"

#include <cstdio>
#include <iostream>

namespace bench {

void printRow(const Figure& figure) {
    std::cout << "| " << figure.name << " | " << figure.measured << " | " << figure.goal << " | "
              << (figure.met ? "yes" : "**no**") << " |" << std::endl;
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace bench
