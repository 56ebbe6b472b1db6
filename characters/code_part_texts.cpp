#include "characters/code_part_texts.h"

#include "base/letters.h"

namespace characters {

std::u16string utf16Of(char32_t character) {
    if (character < 0x10000)
        return std::u16string(1, static_cast<char16_t>(character));
    const char32_t offset = character - 0x10000;
    return {static_cast<char16_t>(0xD800 + (offset >> 10)),
            static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

std::u16string upperLetters(std::string_view letters) {
    std::u16string text;
    for (const char letter : letters) {
        if (!text.empty())
            text += u' ';
        text += asciiUpper(static_cast<char16_t>(letter));
    }
    return text;
}

std::u16string partText(const CodePart& part) {
    return utf16Of(part.character) + u" " + upperLetters(part.letters);
}

} // namespace characters
