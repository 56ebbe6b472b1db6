#include "character_drill/drilled_characters.h"

#include <algorithm>

namespace character_drill {

namespace {

constexpr char nonDrillLetter = 'x';

bool ofTheDrillLetters(const characters::CodeSlot& code) {
    return characters::lettersOf(code).find(nonDrillLetter) == std::string_view::npos;
}

} // namespace

DrilledCharacters::DrilledCharacters(characters::CodeStyle style) : style_(style) {
    for (const characters::CharacterEntry& entry : characters::characterTable()) {
        const auto codes = characters::codesIn(entry, style);
        if (std::any_of(codes.begin(), codes.end(), ofTheDrillLetters)) {
            positions_.emplace(entry.character, entries_.size());
            entries_.push_back(entry);
        }
    }
}

std::vector<characters::CodeSlot> DrilledCharacters::codesAt(std::size_t position) const {
    std::vector<characters::CodeSlot> drilled;
    for (const characters::CodeSlot& code : characters::codesIn(entries_.at(position), style_))
        if (ofTheDrillLetters(code))
            drilled.push_back(code);
    return drilled;
}

std::optional<std::size_t> DrilledCharacters::positionOf(char32_t character) const {
    const auto found = positions_.find(character);
    if (found == positions_.end())
        return std::nullopt;
    return found->second;
}

void replayPastAnswers(characters::CharacterChooser& chooser, const DrilledCharacters& drilled,
                       std::span<const PastCharacterAnswer> past) {
    for (const PastCharacterAnswer& answer : past)
        if (const auto position = drilled.positionOf(answer.character))
            chooser.record({.item = *position,
                            .right = answer.right,
                            .responseMs = answer.responseMs,
                            .dateTimeDays = answer.judgedAt});
}

const characters::CodeSlot* firstCodeBegunBy(std::span<const characters::CodeSlot> codes,
                                             std::string_view typed) {
    const auto found = std::find_if(codes.begin(), codes.end(), [typed](const auto& code) {
        return characters::lettersOf(code).starts_with(typed);
    });
    return found == codes.end() ? nullptr : &*found;
}

} // namespace character_drill
