#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Decimal text: minus sign for negatives, no leading zeros, no digit grouping: "2025".
std::u16string decimalText(std::int64_t value);
// The same with a "0" in front of a number of one digit: "07", "42", "123".
std::u16string atLeastTwoDigits(std::int64_t value);
// The units written after a number of minutes and of seconds.
inline const std::u16string minutesUnit = u"分";
inline const std::u16string secondsUnit = u"秒";

// Reads text written by decimalText; anything else reads as 0 rather than failing.
std::int64_t parseDecimal(std::u16string_view text);
