#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A final score above this graduates: the drill ends with the graduation summary.
inline constexpr long long graduationScore = 75000;

// What the drill tells whoever keeps its history: each judged answer and the drill's end.
// Instants are microseconds on the runtime's monotonic clock.
struct JudgedAnswer {
    char16_t asked = 0;            // the letter of the open question
    std::optional<char16_t> typed; // the character typed (ESC to quit); none on a timeout
    bool right = false;
    std::int64_t powerLeft = 0;
    std::int64_t judgedAt = 0;
    std::int64_t scoreAfter = 0;
    std::int64_t level = 0;     // the level shown; 0 before the countdown first ticked
    std::int64_t drilledMs = 0; // the drill's clock: from its first countdown tick on
};

struct DrillEnd {
    std::int64_t finalScore = 0;
    bool graduated = false;
    std::int64_t endedAt = 0;
    std::int64_t drilledMs = 0;
};

// What the characters drill tells whoever keeps its history: each character question once it is
// over (answered whole, lost on a wrong letter, or timed out) and the drill's end (a DrillEnd,
// never graduated). Instants are microseconds on the runtime's monotonic clock.
struct CharacterAnswer {
    char32_t character = 0;
    int cangjieVersion = 3; // 3 or 5; 0 for Quick codes
    // What was typed, in order: the right letters in lower case, then the wrong character if one
    // was typed (whatever it was).
    std::u16string typed;
    // Where in the code the wrong character came, from 0; none when the code was typed whole or
    // the power ran out.
    std::optional<int> wrongPosition;
    bool right = false;
    std::int64_t powerLeft = 0;
    // Milliseconds from the question's opening to each typed character.
    std::vector<std::int64_t> msToEachLetter;
    std::int64_t openedAt = 0;
    std::int64_t judgedAt = 0;
    std::int64_t scoreAfter = 0;
    std::int64_t level = 0;
    std::int64_t drilledMs = 0; // the drill's clock: from its first countdown tick on
};

// One past answer of the characters drill, as the history gives it back for the choice of the
// next character to replay.
struct PastCharacterAnswer {
    char32_t character = 0;
    bool right = false;
    std::int64_t responseMs = 0;
    // When it was judged, as a local date-time (see base/day_count.h).
    double judgedAt = 0;

    bool operator==(const PastCharacterAnswer&) const = default;
};

// What the auxiliary shapes drill tells whoever keeps its history: each shape question once it
// is judged (a letter typed, or the power run out) and the drill's end (a DrillEnd, never
// graduated). Instants are microseconds on the runtime's monotonic clock.
struct ShapeAnswer {
    std::string shape;             // the shape's description in the shapes table (unique)
    char16_t letter = 0;           // the shape's letter, 'a'..'y'
    int cangjieVersion = 3;        // 3 or 5
    std::optional<char16_t> typed; // the character typed; none on a timeout
    bool right = false;
    std::int64_t powerLeft = 0;
    std::int64_t openedAt = 0;
    std::int64_t judgedAt = 0;
    std::int64_t scoreAfter = 0;
    std::int64_t level = 0;
    std::int64_t drilledMs = 0; // the drill's clock: from its first countdown tick on
};

// One past answer of the shapes drill, as the history gives it back for the choice of the next
// shape to replay.
struct PastShapeAnswer {
    std::string shape;
    std::optional<char16_t> typed;
    bool right = false;
    std::int64_t responseMs = 0;
    std::int64_t judgedAtMs = 0; // wall clock, milliseconds since the Unix epoch (UTC)

    bool operator==(const PastShapeAnswer&) const = default;
};
