#pragma once

#include "characters/character_table.h"
#include "characters/quick_codes.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace character_drill {

// Why a missed character's code is what it is, as the window shows it: the code split into its
// head (字首) and body (字身) with the part characters, "好 = 女 V" and "＋ 子 N D", each in its
// own colour; or, where no parts are known, the code alone, saying so. Below, a note of at most
// two lines: the character's other codes, and how the other Cangjie version codes it; for a
// Quick code, the Cangjie 3 code it is taken from.
struct CodeExplanation {
    std::u16string head;       // empty where no parts are known
    std::u16string body;       // empty where no parts are known
    std::u16string whole;      // the code alone where no parts are known, saying so; else empty
    std::u16string note;       // lines separated by carriage returns
    std::size_t headLetters{}; // how many of the code's letters are the head's; 0 without parts
};

// The explanation of explained, one of codes, the character's codes drilled in style.
CodeExplanation explainCode(const characters::CharacterEntry& entry, characters::CodeStyle style,
                            std::span<const characters::CodeSlot> codes,
                            const characters::CodeSlot& explained);

// A code's radicals, then its letters in upper case separated by blanks: "日月 · A B".
std::u16string spelledCode(std::string_view letters);

} // namespace character_drill
