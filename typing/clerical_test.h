#pragma once

#include "typing/typing_run.h"

#include <cstdint>
#include <optional>
#include <span>

// The clerical typing test: five minutes on a passage, scored as the civil service scores it,
// with each wrong character deducted.
namespace typing {

inline constexpr std::int64_t testDurationMs = 5 * 60 * 1000;
// The pass marks: clerical posts, and a judiciary secretarial post.
inline constexpr int clericalPassMark = 20;
inline constexpr int secretarialPassMark = 30;

// Where a pass mark fell: the character of the passage with which the net count reached it.
struct PassMarkReached {
    // Its position in the text, and its number among the characters to type (1 for the first).
    std::size_t position = 0;
    std::size_t ordinal = 0;
};

struct TestScore {
    std::size_t right = 0;
    std::size_t wrong = 0;
    // Right characters less one for each wrong one, never below 0.
    std::size_t net = 0;
    // The net count over the test's five minutes, whenever it ended.
    double netCharactersPerMinute = 0;
    // Right characters among those committed, 0 to 1; 1 before any.
    double accuracy = 1;
    bool passedClerical = false;
    bool passedSecretarial = false;
    std::optional<PassMarkReached> clericalMarkAt;
    std::optional<PassMarkReached> secretarialMarkAt;
};

// The deduction: a wrong character scores nothing and takes away one right character besides,
// so that guessing at speed never pays (two characters typed, one wrong, count zero). A mark
// is passed when the net count reaches the mark times the test's minutes.
TestScore scoreTest(std::span<const TypedCharacter> characters);

} // namespace typing
