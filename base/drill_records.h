#pragma once

#include <cstdint>
#include <optional>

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
