#include "base/letters.h"

namespace {

// The character at the position of ch in from, taken from to; 0 when from lacks ch.
char16_t atSamePosition(char16_t ch, const std::u16string& from, const std::u16string& to) {
    const auto position = from.find(ch);
    return position == std::u16string::npos ? char16_t{0} : to[position];
}

} // namespace

char16_t radicalOf(char16_t letter) {
    return atSamePosition(letter, LetterTable, RadicalTable);
}

char16_t letterOf(char16_t radical) {
    return atSamePosition(radical, RadicalTable, LetterTable);
}

char16_t asciiLower(char16_t ch) {
    return ch >= u'A' && ch <= u'Z' ? ch - u'A' + u'a' : ch;
}

char16_t asciiUpper(char16_t ch) {
    return ch >= u'a' && ch <= u'z' ? ch - u'a' + u'A' : ch;
}
