#pragma once

#include "characters/character_table.h"

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace characters {

// Which character comes next, from the answers given so far (replayed from the history, they
// carry the choice over from one drill to the next).
//
// The drilled grades start with grade 1 and widen to the next grade (after grade 6, to the
// characters kept for their frequency) once WideningRights of the last WideningWindow answers
// are right. New and right characters come round in turn, the least recently asked first.
// A missed character follows an expanding-interval schedule: asked again ReviewIntervals[0]
// questions later, and after each right answer the next interval later, until it is answered
// right once per interval and rejoins the rotation; a miss on the way starts it over. A due
// review takes at most every other question, so the rotation goes on, and no character is asked
// twice in a row while the drilled grades hold another.
//
// A chooser pinned to one grade step drills that step alone and never widens; it takes no
// answer to a character of another step.
class CharacterChooser {
public:
    static constexpr std::size_t WideningWindow = 20;
    static constexpr std::size_t WideningRights = 18;
    static constexpr std::size_t ReviewIntervals[] = {3, 6, 12};

    explicit CharacterChooser(std::span<const CharacterEntry> table);
    // Pinned to one grade step: 1 to 6, or 7 for the characters kept for their frequency.
    static CharacterChooser pinnedTo(std::span<const CharacterEntry> table, int step);

    // The position in the table of the character to ask next.
    std::size_t next() const;
    // Takes the answer to the character at position in the table; ignores a position beyond it.
    void record(std::size_t position, bool right);

    // The highest grade drilled: 1 to 6, then 7 for the characters kept for their frequency.
    int drilledStep() const { return drilledStep_; }
    bool pinned() const { return pinned_; }

private:
    CharacterChooser(std::span<const CharacterEntry> table, int lowestStep, int drilledStep,
                     bool pinned);

    struct Review {
        std::size_t dueAt;       // the question number from which it is due
        std::size_t rightsSoFar; // right answers since the last miss
    };

    bool drilled(std::size_t position) const;
    std::optional<std::size_t> mostOverdueReview(bool dueOnly) const;
    std::optional<std::size_t> leastRecentlyAsked() const;
    void widenWhenSteady(bool right);

    std::span<const CharacterEntry> table_;
    int lowestStep_;
    int drilledStep_;
    bool pinned_;
    std::size_t questionNumber_ = 0;
    // The question number each character was last asked at, for the rotation.
    std::vector<std::optional<std::size_t>> lastAsked_;
    std::map<std::size_t, Review> reviews_;
    // Right or wrong, for the answers since the grades last widened; WideningWindow at most.
    std::deque<bool> recentAnswers_;
    std::optional<std::size_t> previous_;
    bool previousWasReview_ = false;
};

// The grade step of a character: its grade, or 7 for a character kept for its frequency.
int gradeStepOf(const CharacterEntry& entry);

} // namespace characters
