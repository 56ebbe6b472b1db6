#pragma once

#include "characters/character_table.h"
#include "characters/quick_codes.h"

#include <optional>
#include <string>
#include <string_view>

namespace characters {

// One part of a code: its letters and the character they code (for one letter, its radical).
struct CodePart {
    std::string letters;
    char32_t character;

    bool operator==(const CodePart&) const = default;
};

// A Cangjie code split into its head (字首, the first one or two letters) and its body (字身,
// the rest), each the code of a part of the character: 好 vnd is 女 v and 子 nd.
struct CodeParts {
    CodePart head;
    CodePart body;

    bool operator==(const CodeParts&) const = default;
};

// The parts of one of a character's codes in a version; none where they were not found (a code
// of one letter has none), or where the character lacks the code.
std::optional<CodeParts> partsOf(const CharacterEntry& entry, CangjieVersion version,
                                 std::string_view code);

// The parts of a code drilled in a style: as partsOf in its version; none for a Quick code.
std::optional<CodeParts> partsIn(const CharacterEntry& entry, CodeStyle style,
                                 std::string_view code);

// Whether Cangjie 5 codes the character otherwise than Cangjie 3: another code, or one more or
// one fewer.
bool codedOtherwiseInCangjie5(const CharacterEntry& entry);

} // namespace characters
