#pragma once

#include "base/unicode_text.h"
#include "characters/code_parts.h"

#include <cstdint>
#include <string>
#include <string_view>

// A code's parts as every window writes and colours them: the drill after a miss, the progress
// window's most missed characters.
namespace characters {

// The colours of a code's head and body, their letters and their part characters (#RRGGBB):
// teal and fuchsia.
inline constexpr std::uint32_t headColourRgb = 0x008080;
inline constexpr std::uint32_t bodyColourRgb = 0xFF00FF;

// What stands between the head and the body: "女 V ＋ 子 N D".
inline constexpr std::u16string_view partJoiner = u" ＋ ";

// Letters in upper case, separated by blanks: "N D".
std::u16string upperLetters(std::string_view letters);

// A part: its character, then its letters: "子 N D".
std::u16string partText(const CodePart& part);

} // namespace characters
