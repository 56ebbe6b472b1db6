#pragma once

#include <cstdint>
#include <vector>

// What the progress window shows, read from the history in one pass: every drill's score over
// the calendar, each letter's share of right answers and median response, the radicals most
// often confused, and the totals.
namespace history {

struct DrillPoint {
    std::int64_t startedAtMs = 0; // milliseconds since the Unix epoch, UTC
    std::int64_t finalScore = 0;
    bool graduated = false;
};

// One of the 24 letters of the drill ('a'..'y' without 'x').
struct LetterStats {
    char letter = 0;
    std::int64_t asked = 0;
    std::int64_t right = 0;
    std::int64_t medianResponseMs = -1; // -1 when no key was ever typed to it
};

// A question asked for one letter and answered with another letter of the drill.
struct Confusion {
    char asked = 0;
    char typed = 0;
    std::int64_t count = 0;
};

struct Totals {
    std::int64_t drills = 0;
    std::int64_t answers = 0;
    std::int64_t drilledMs = 0;
    std::int64_t bestScore = 0;
    std::int64_t graduations = 0;
};

struct ProgressSummary {
    std::vector<DrillPoint> drills;    // oldest first
    std::vector<LetterStats> letters;  // the drill's letters in table order, all 24
    std::vector<Confusion> confusions; // most frequent first
    Totals totals;

    bool empty() const { return totals.answers == 0 && drills.empty(); }
};

} // namespace history
