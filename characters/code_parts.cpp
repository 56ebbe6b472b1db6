#include "characters/code_parts.h"

#include "base/letters.h"
#include "characters/character_table_data.h"

#include <algorithm>

namespace characters {

namespace {

CodePart partOf(std::string_view letters, char16_t character) {
    return {std::string(letters), character == RadicalPart
                                      ? radicalOf(static_cast<char16_t>(letters.front()))
                                      : character};
}

} // namespace

std::optional<CodeParts> partsOf(const CharacterEntry& entry, CangjieVersion version,
                                 std::string_view code) {
    const auto codes = codesOf(entry, version);
    const auto found = std::find_if(codes.begin(), codes.end(), [code](const CodeSlot& slot) {
        return lettersOf(slot) == code;
    });
    if (found == codes.end())
        return std::nullopt;
    const CodePartCharacters& parts = CodeSlotParts[&*found - CodeSlots];
    if (parts.head == NoPart)
        return std::nullopt;
    const std::size_t headLength = parts.head == RadicalPart ? 1 : 2;
    return CodeParts{partOf(code.substr(0, headLength), parts.head),
                     partOf(code.substr(headLength), parts.body)};
}

std::optional<CodeParts> partsIn(const CharacterEntry& entry, CodeStyle style,
                                 std::string_view code) {
    switch (style) {
    case CodeStyle::Cangjie3:
        return partsOf(entry, CangjieVersion::Three, code);
    case CodeStyle::Cangjie5:
        return partsOf(entry, CangjieVersion::Five, code);
    case CodeStyle::Quick:
        break;
    }
    return std::nullopt;
}

bool codedOtherwiseInCangjie5(const CharacterEntry& entry) {
    const auto three = codesOf(entry, CangjieVersion::Three);
    const auto five = codesOf(entry, CangjieVersion::Five);
    return !std::equal(three.begin(), three.end(), five.begin(), five.end());
}

} // namespace characters
