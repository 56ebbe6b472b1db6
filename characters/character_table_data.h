#pragma once

#include "characters/character_table.h"

// The table's data, written at build time by tools/character_table/make_character_table.py.
namespace characters {

extern const CodeSlot CodeSlots[];
// The characters that the head and the body of the code at the same place in CodeSlots code.
struct CodePartCharacters {
    char16_t head;
    char16_t body;
};
// A part of one letter: the letter's radical. A head is one letter where it is RadicalPart and
// two otherwise; the body is the rest of the code.
inline constexpr char16_t RadicalPart = 0;
// Both parts of a code whose parts were not found.
inline constexpr char16_t NoPart = 0xFFFF;
extern const CodePartCharacters CodeSlotParts[];
extern const std::size_t CodeSlotCount;
extern const CharacterEntry CharacterEntries[];
extern const std::size_t CharacterEntryCount;

} // namespace characters
