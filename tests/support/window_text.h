#pragma once

#include <string>

// What tests type into the window and read off it, written out independently of the program.
namespace testing_support {

inline constexpr char16_t esc = 27;

// A number as the window's captions write it: minus sign, digits, no grouping.
inline std::u16string decimal(long long value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

} // namespace testing_support
