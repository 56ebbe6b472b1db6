#include "base/unicode_text.h"

std::u16string utf16Of(char32_t character) {
    if (character < 0x10000)
        return std::u16string(1, static_cast<char16_t>(character));
    const char32_t offset = character - 0x10000;
    return {static_cast<char16_t>(0xD800 + (offset >> 10)),
            static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

std::string utf8Of(char32_t character) {
    constexpr char32_t replacementCharacter = 0xFFFD;
    if ((character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF)
        character = replacementCharacter;
    std::string bytes;
    if (character < 0x80) {
        bytes.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        bytes.push_back(static_cast<char>(0xC0 | (character >> 6)));
        bytes.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else if (character < 0x10000) {
        bytes.push_back(static_cast<char>(0xE0 | (character >> 12)));
        bytes.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        bytes.push_back(static_cast<char>(0xF0 | (character >> 18)));
        bytes.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
    return bytes;
}
