#include "characters/code_part_texts.h"

#include "base/letters.h"

namespace characters {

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
