#pragma once

#include <cstdint>
#include <string>

// The figures of the progress window as text.
namespace progress {

// Decimal digits in groups of three parted by commas, minus sign for negatives: "1,512,340".
std::u16string groupedDecimal(std::int64_t value);

// A length of time in hours and minutes from an hour on, else in minutes and seconds, with the
// drill's own units: "12小時05分", "3分07秒", "0分00秒". Seconds are rounded down.
std::u16string durationText(std::int64_t milliseconds);

// A response time in seconds: two decimals under 10 s ("0.84"), one from there on ("12.3").
std::u16string secondsText(std::int64_t milliseconds);

} // namespace progress
