#pragma once

#include "base/drill_records.h"
#include "base/unicode_text.h"
#include "characters/character_chooser.h"
#include "characters/character_table.h"
#include "characters/quick_codes.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace character_drill {

// The characters the drill asks in one style (a Cangjie version, or Quick), in the table's order:
// those with at least one code of the 24 letters, each with those codes alone. A code with x, the
// key the input method keeps for what the letters cannot spell, is never asked: x is no drill
// letter.
class DrilledCharacters {
public:
    explicit DrilledCharacters(characters::CodeStyle style);

    characters::CodeStyle style() const { return style_; }
    std::span<const characters::CharacterEntry> entries() const { return entries_; }
    // The codes of the 24 letters that the character at position has: at least one.
    std::vector<characters::CodeSlot> codesAt(std::size_t position) const;
    // The position of a character; none when the drill never asks it.
    std::optional<std::size_t> positionOf(char32_t character) const;

private:
    characters::CodeStyle style_;
    std::vector<characters::CharacterEntry> entries_;
    std::unordered_map<char32_t, std::size_t> positions_;
};

// Tells the chooser the answers of earlier drills, oldest first, as the window does when it is
// made; an answer to a character the drill does not ask is passed over.
void replayPastAnswers(characters::CharacterChooser& chooser, const DrilledCharacters& drilled,
                       std::span<const PastCharacterAnswer> past);

// The first code that the letters typed so far begin (all of them when none are typed yet);
// nullptr when they begin none.
const characters::CodeSlot* firstCodeBegunBy(std::span<const characters::CodeSlot> codes,
                                             std::string_view typed);

} // namespace character_drill
