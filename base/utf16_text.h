#pragma once

#include <string>

// A character as UTF-16 text: one code unit, or a surrogate pair beyond the BMP.
std::u16string utf16Of(char32_t character);
