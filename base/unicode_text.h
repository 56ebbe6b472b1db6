#pragma once

#include <string>

// A character as UTF-16 text: one code unit, or a surrogate pair beyond the BMP.
std::u16string utf16Of(char32_t character);

// A character as UTF-8; what is no character (half of a surrogate pair, beyond Unicode) as
// U+FFFD.
std::string utf8Of(char32_t character);
