#include "characters/character_table.h"

#include "characters/character_table_data.h"

#include <algorithm>

namespace characters {

std::span<const CharacterEntry> characterTable() {
    return {CharacterEntries, CharacterEntryCount};
}

std::span<const CodeSlot> codesOf(const CharacterEntry& entry, CangjieVersion version) {
    const std::span<const CodeSlot> slots{CodeSlots, CodeSlotCount};
    return version == CangjieVersion::Three
               ? slots.subspan(entry.firstCangjie3Code, entry.cangjie3CodeCount)
               : slots.subspan(entry.firstCangjie5Code, entry.cangjie5CodeCount);
}

std::string_view lettersOf(const CodeSlot& code) {
    const auto end = std::find(code.begin(), code.end(), '\0');
    return {code.data(), static_cast<std::size_t>(end - code.begin())};
}

const CharacterEntry* findCharacter(char32_t character) {
    const auto table = characterTable();
    const auto found = std::find_if(table.begin(), table.end(), [character](const auto& entry) {
        return entry.character == character;
    });
    return found == table.end() ? nullptr : &*found;
}

} // namespace characters
