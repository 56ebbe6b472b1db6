#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {
class Label;
}

// What the drill remembers besides the captions of the window. The score and the power live only
// as the decimal text of their labels.

// The letters of the drill and, at the same positions, their radicals.
inline const std::u16string LetterTable = u"abcdefghijklmnopqrstuvwy";
inline const std::u16string RadicalTable = u"日月金木水火土竹戈十大中一弓人心手口尸廿山女田卜";

// The letters not yet asked in this round and their radicals, kept parallel.
inline std::u16string LetterPool;
inline std::u16string RadicalPool;

// Date-times of the drill's clock (days since 30 December 1899); 0 until the clock starts.
inline double StartTime = 0;
inline double EndTime = 0;

// Decimal text: minus sign for negatives, no leading zeros, no digit grouping.
std::u16string decimalText(std::int64_t value);
// Reads a caption written by decimalText. Captions always hold such text; anything else reads
// as 0 rather than failing.
std::int64_t parseDecimal(std::u16string_view text);

std::int64_t captionNumber(const ui::Label& label);
void setCaptionNumber(ui::Label& label, std::int64_t value);
// Takes points off a score caption; a result below 0 is written as 0.
void deductScore(ui::Label& score, std::int64_t points);

// Lower- and upper-casing that change only the ASCII letters.
char16_t asciiLower(char16_t ch);
char16_t asciiUpper(char16_t ch);
