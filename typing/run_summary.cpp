/*
 * Picks characters to review after a run from its typed characters, each character once, found by
 * a linear search through the list kept so far.
 */
#include "typing/run_summary.h"

#include <algorithm>

namespace typing {

namespace {

CharacterToReview reviewOf(const TypedCharacter& typed) {
    return {typed.expected, typed.ms, typed.code, typed.committed};
}

std::vector<CharacterToReview>::iterator find(std::vector<CharacterToReview>& found,
                                              char32_t character) {
    return std::find_if(found.begin(), found.end(), [character](const CharacterToReview& review) {
        return review.character == character;
    });
}

} // namespace

std::vector<CharacterToReview> slowestCharacters(const std::vector<TypedCharacter>& typed,
                                                 std::size_t count) {
    std::vector<CharacterToReview> found;
    for (const TypedCharacter& character : typed) {
        if (character.judgement != Judgement::right)
            continue;
        // On a tie the earlier commit stays, since only a strictly slower one replaces it.
        const auto earlier = find(found, character.expected);
        if (earlier == found.end())
            found.push_back(reviewOf(character));
        else if (character.ms > earlier->ms)
            *earlier = reviewOf(character);
    }
    // Each character keeps the list position of its first right commit, so the stable sort leaves
    // ties in that order.
    std::stable_sort(
        found.begin(), found.end(),
        [](const CharacterToReview& a, const CharacterToReview& b) { return a.ms > b.ms; });
    found.resize(std::min(found.size(), count));
    return found;
}

std::vector<CharacterToReview> missedCharacters(const std::vector<TypedCharacter>& typed,
                                                std::size_t count) {
    std::vector<CharacterToReview> found;
    for (const TypedCharacter& character : typed) {
        // Stops scanning once count misses are found; a count of 0 returns none.
        if (found.size() == count)
            break;
        // Only the two wrong judgements count; pending, right and skipped characters do not.
        const bool missed = character.judgement == Judgement::wrongCharacter ||
                            character.judgement == Judgement::wrongCandidate;
        if (missed && find(found, character.expected) == found.end())
            found.push_back(reviewOf(character));
    }
    return found;
}

} // namespace typing
