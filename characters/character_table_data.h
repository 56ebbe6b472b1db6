#pragma once

#include "characters/character_table.h"

// The table's data, written at build time by tools/character_table/make_character_table.py.
namespace characters {

extern const CodeSlot CodeSlots[];
extern const std::size_t CodeSlotCount;
extern const CharacterEntry CharacterEntries[];
extern const std::size_t CharacterEntryCount;

} // namespace characters
