#pragma once

#include "characters/character_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace characters {

// One part of a code: its letters and the character they code (for one letter, its radical).
struct CodePart {
    std::string letters;
    char32_t character;
};

// A Cangjie code split into its head (字首, the first one or two letters) and its body (字身,
// the rest), each the code of a part of the character: 好 vnd is 女 v and 子 nd.
struct CodeParts {
    CodePart head;
    CodePart body;
};

// The parts of one of a character's codes in a version; none where they were not found (a code
// of one letter has none), or where the character lacks the code.
std::optional<CodeParts> partsOf(const CharacterEntry& entry, CangjieVersion version,
                                 std::string_view code);

// Whether Cangjie 5 codes the character otherwise than Cangjie 3: another code, or one more or
// one fewer.
bool codedOtherwiseInCangjie5(const CharacterEntry& entry);

} // namespace characters
