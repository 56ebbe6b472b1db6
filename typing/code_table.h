#pragma once

#include "characters/quick_codes.h"

#include <string>
#include <string_view>
#include <vector>

// The code table of every Chinese character that cangjie.db codes (about 75,000), not only the
// drilled ones: what a code types and how a character is typed, in Cangjie 3, Cangjie 5 or
// Quick. Built at build time from cangjie.db and compiled in; nothing is read at start-up.
namespace typing {

using characters::CodeStyle;

// The longest code a style has: five letters, two for Quick.
std::size_t longestCode(CodeStyle style);

// The characters a code types, in the order a candidate row offers them: by the frequency
// cangjie.db gives each character's code, highest first, ties in the table's own order. Quick
// codes are the first and last letters of Cangjie 3 codes, so a Quick code offers every
// character of a Cangjie 3 code so made, each once, at its most frequent such code. Empty for
// a code that types nothing.
std::vector<char32_t> candidatesOf(std::string_view code, CodeStyle style);

// Whether the character has a code in the table at all.
bool hasCode(char32_t character);

// The character's codes in a style, in alphabetical order; empty where it has none.
std::vector<std::string> codesOf(char32_t character, CodeStyle style);

// How many codes and entries the table holds, and its size compiled in, in bytes.
struct CodeTableSize {
    std::size_t cangjie3Entries;
    std::size_t cangjie5Entries;
    std::size_t bytes;
};
CodeTableSize codeTableSize();

} // namespace typing
