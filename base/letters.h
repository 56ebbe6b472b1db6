#pragma once

#include <string>

// The letters of the drill and, at the same positions, their radicals.
inline const std::u16string LetterTable = u"abcdefghijklmnopqrstuvwy";
inline const std::u16string RadicalTable = u"日月金木水火土竹戈十大中一弓人心手口尸廿山女田卜";

// The radical of a drill letter, and the letter of a radical; 0 for anything else.
char16_t radicalOf(char16_t letter);
char16_t letterOf(char16_t radical);

// Lower- and upper-casing that change only the ASCII letters.
char16_t asciiLower(char16_t ch);
char16_t asciiUpper(char16_t ch);
