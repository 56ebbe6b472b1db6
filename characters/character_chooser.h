#pragma once

#include "characters/character_table.h"
#include "practice/practice_answer.h"
#include "practice/practice_chooser.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <span>

namespace characters {

// Which character comes next, chosen by the practice chooser (practice/) from the answers given
// so far (replayed from the history, they carry the choice over from one drill to the next);
// the chooser's item is the character's position in the table.
//
// The drilled grades start with grade 1 and widen to the next grade (after grade 6, to the
// characters kept for their frequency) once WideningRights of the last WideningWindow answers
// are right: the chooser holds the drilled grades' characters alone. Among them, new and right
// characters come round in turn, the least recently asked first. A missed character is checked
// again on the chooser's ladder, 3 questions later and after each right answer 6 and 12 later,
// until it is answered right once per interval and rejoins the rotation; a miss on the way
// starts it over; a check never follows a check. The weak and slow characters (the chooser's
// focus) take a share of the questions. At a drill's start (beginDrill) the characters the model
// of memory finds due across days come first. No character is asked twice in a row while the
// drilled grades hold another.
//
// A chooser pinned to one grade step drills that step alone and never widens; it takes no
// answer to a character of another step.
class CharacterChooser {
public:
    static constexpr std::size_t WideningWindow = 20;
    static constexpr std::size_t WideningRights = 18;
    // A whole code of up to five letters typed: easy under 1.5 s, hard over 4 s.
    static constexpr practice::RatingTimes RatingTimes{.easyBelowMs = 1500, .hardAboveMs = 4000};

    // The seed of the chooser's random draws.
    explicit CharacterChooser(std::span<const CharacterEntry> table, std::uint64_t seed = 0);
    // Pinned to one grade step: 1 to 6, or 7 for the characters kept for their frequency.
    static CharacterChooser pinnedTo(std::span<const CharacterEntry> table, int step,
                                     std::uint64_t seed = 0);

    // A drill starts at nowDays (the local date-time): the characters due then come first.
    void beginDrill(double nowDays);
    // The position in the table of the character to ask next.
    std::size_t next();
    // Takes the answer to the character at the answer's item, its position in the table;
    // ignores a position beyond it.
    void record(const practice::PracticeAnswer& answer);

    // The highest grade drilled: 1 to 6, then 7 for the characters kept for their frequency.
    int drilledStep() const { return drilledStep_; }
    bool pinned() const { return pinned_; }
    const practice::PracticeChooser& practice() const { return chooser_; }

private:
    CharacterChooser(std::span<const CharacterEntry> table, int lowestStep, int drilledStep,
                     bool pinned, std::uint64_t seed);

    bool drilled(std::size_t position) const;
    void holdDrilledGrades();
    void widenWhenSteady(bool right);

    std::span<const CharacterEntry> table_;
    int lowestStep_;
    int drilledStep_;
    bool pinned_;
    // Where the chooser's reference to it stays put when the chooser is moved.
    std::unique_ptr<std::mt19937> random_;
    practice::PracticeChooser chooser_;
    // Right or wrong, for the answers since the grades last widened; WideningWindow at most.
    std::deque<bool> recentAnswers_;
};

// The grade step of a character: its grade, or 7 for a character kept for its frequency.
int gradeStepOf(const CharacterEntry& entry);

} // namespace characters
