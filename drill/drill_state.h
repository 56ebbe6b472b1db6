#pragma once

#include <cstdint>
#include <string>

namespace ui {
class Label;
}

// What the drill remembers besides the captions of the window. The score and the power live only
// as the decimal text of their labels.

// The letters not yet asked in this round and their radicals, kept parallel.
inline std::u16string LetterPool;
inline std::u16string RadicalPool;

// Date-times of the drill's clock (days since 30 December 1899); 0 until the clock starts.
inline double StartTime = 0;
inline double EndTime = 0;

// The number a caption holds: captions of numbers always hold decimal text.
std::int64_t captionNumber(const ui::Label& label);
void setCaptionNumber(ui::Label& label, std::int64_t value);
// Takes points off a score caption; a result below 0 is written as 0.
void deductScore(ui::Label& score, std::int64_t points);
