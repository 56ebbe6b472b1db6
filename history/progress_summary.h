#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the progress window shows, read from the history in one pass: every drill's score over
// the calendar, each letter's share of right answers and median response, the radicals most
// often confused, and the totals; and of the characters drill, each character's answers and the
// wrong letters typed inside codes; and of the shapes drill, each shape's answers and the
// letters typed for it.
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

// One character's answers in one Cangjie version.
struct CharacterTally {
    char32_t character = 0;
    int cangjieVersion = 3;
    std::int64_t answers = 0;
    std::int64_t right = 0;
};

// A wrong character typed inside a character's code, after the right letters typed before it.
struct CodeSlip {
    char32_t character = 0;
    int cangjieVersion = 3;
    std::string lettersBefore; // lower case
    char16_t typed = 0;        // the UTF-16 code unit typed
    std::int64_t count = 0;
};

// One auxiliary shape's answers in one Cangjie version, and whether its last answer was right.
struct ShapeTally {
    std::string shape; // its description in the shapes table
    int cangjieVersion = 3;
    std::int64_t answers = 0;
    std::int64_t right = 0;
    bool lastRight = false;
};

// Another letter of the drill typed for a shape.
struct ShapeConfusion {
    std::string shape;
    int cangjieVersion = 3;
    char typed = 0; // lower case
    std::int64_t count = 0;
};

struct ProgressSummary {
    std::vector<DrillPoint> drills;    // oldest first
    std::vector<LetterStats> letters;  // the drill's letters in table order, all 24
    std::vector<Confusion> confusions; // most frequent first
    Totals totals;
    std::vector<CharacterTally> characters;      // by code point, then version
    std::vector<CodeSlip> codeSlips;             // most frequent first
    std::vector<ShapeTally> shapes;              // by shape, then version
    std::vector<ShapeConfusion> shapeConfusions; // most frequent first
    int lastShapeVersion = 0;                    // the version of the last shape answered; 0: none

    bool empty() const {
        return totals.answers == 0 && drills.empty() && characters.empty() && shapes.empty();
    }
};

} // namespace history
