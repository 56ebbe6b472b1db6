#pragma once

#include <cstdint>

namespace ui {
class Label;
}

// Takes points off a score caption; a result below 0 is written as 0.
void deductScore(ui::Label& score, std::int64_t points);
