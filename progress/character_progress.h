#pragma once

#include "characters/code_parts.h"
#include "history/progress_summary.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace progress {

// The number of grade steps of the character table: grades 1 to 6, then the characters kept
// for their frequency.
inline constexpr int gradeSteps = 7;

// One grade step: how many of its characters were answered right at least once, in either
// version, of how many the table holds.
struct GradeRow {
    int step = 0; // 1 to 7
    std::int64_t charactersRight = 0;
    std::int64_t characters = 0;
};

// A code spelt as the drill shows it: its letters and the radical of each, and its head and
// body with their part characters where the table has them (a Quick code has none).
struct SpeltCode {
    std::string letters;
    std::u16string radicals;
    std::optional<characters::CodeParts> parts = std::nullopt;

    bool operator==(const SpeltCode&) const = default;
};

// A character's codes in one version, every one the table gives it.
struct VersionCodes {
    int cangjieVersion = 3; // as recorded: 3, 5, or 0 for Quick codes
    std::vector<SpeltCode> codes;

    bool operator==(const VersionCodes&) const = default;
};

// A character answered wrong, with how often, and its codes in each version it was missed in.
struct MissedCharacterRow {
    char32_t character = 0;
    std::int64_t misses = 0;
    std::int64_t answers = 0;
    std::vector<VersionCodes> codes; // Cangjie 3 first
};

// A letter of a code typed as another letter of the drill: the letter the code asked, where in
// the code (from 1), and the letter typed instead, each with its radical; how often, over every
// character and version.
struct CodeSlipRow {
    char expectedLetter = 0;
    char16_t expectedRadical = 0;
    int position = 0;
    char typedLetter = 0;
    char16_t typedRadical = 0;
    std::int64_t count = 0;
};

struct CharacterPart {
    std::vector<GradeRow> grades; // all seven steps, in order
    std::vector<MissedCharacterRow> missed;
    std::vector<CodeSlipRow> slips;
};

// The characters part of the progress window from the history's summary.
// Missed: most misses first, then by code point; at most missedLimit. Slips: the letter asked is
// the next letter of the first of the character's codes in its version that begins with the
// letters typed before; a slip to a character that is no letter of the drill (or from a letter
// without a radical) is left out, as in the radicals' confusions; most frequent first, then by
// position and letter; at most slipLimit. A character the table lacks is left out.
CharacterPart characterPart(const history::ProgressSummary& summary, std::size_t missedLimit,
                            std::size_t slipLimit);

} // namespace progress
