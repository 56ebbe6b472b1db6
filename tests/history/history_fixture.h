#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Histories written straight into the file, as a given version of the program wrote them, so
// that reading is tested apart from recording.
struct FixtureQuestion {
    char asked = 'a';
    std::optional<char16_t> typed; // nothing when the power ran out
    bool right = false;
    int powerLeft = 1;
    int responseMs = 0;
};

struct FixtureDrill {
    std::int64_t startedAtMs = 0;
    std::int64_t finalScore = 0;
    int highestLevel = 0;
    bool graduated = false;
    std::int64_t drilledMs = 0;
    std::vector<FixtureQuestion> questions;
};

// The current layout, and the layout of an earlier version, made by the program's own
// migrations.
// The local time zone made UTC for the rest of the test program, so that the drills' local
// date-times are the wall clock's.
void useUtc();

void writeHistory(const std::filesystem::path& file, const std::vector<FixtureDrill>& drills);
void writeHistoryOfVersion(const std::filesystem::path& file,
                           const std::vector<FixtureDrill>& drills, int version);
void writeFirstVersionHistory(const std::filesystem::path& file,
                              const std::vector<FixtureDrill>& drills);

} // namespace testing_support

namespace testing_support {

// What a history holds, read back row by row in the order written.
struct RecordedQuestion {
    std::int64_t drillId = 0;
    char asked = 0;
    std::optional<char16_t> typed;
    bool right = false;
    int powerLeft = 0;
    int responseMs = 0;
};

struct RecordedDrill {
    std::int64_t id = 0;
    std::int64_t startedAtMs = 0;
    std::int64_t endedAtMs = 0;
    std::int64_t finalScore = 0;
    int highestLevel = 0;
    bool graduated = false;
    std::int64_t drilledMs = 0;
};

// A question of the characters drill, as its row holds it.
struct RecordedCharacterQuestion {
    std::int64_t drillId = 0;
    char32_t character = 0;
    int cangjieVersion = 0;
    std::string letters;
    std::optional<char16_t> wrongTyped;
    std::optional<int> wrongPosition;
    bool right = false;
    int powerLeft = 0;
    std::string letterMs;
    std::int64_t responseMs = 0;
    std::int64_t judgedAtMs = 0;
    std::int64_t scoreAfter = 0;
    int level = 0;

    bool operator==(const RecordedCharacterQuestion&) const = default;
};

std::vector<RecordedQuestion> recordedQuestions(const std::filesystem::path& file);
std::vector<RecordedCharacterQuestion>
recordedCharacterQuestions(const std::filesystem::path& file);
std::vector<RecordedDrill> recordedDrills(const std::filesystem::path& file);

// A tally the history's triggers keep, and the same count made from the questions themselves.
struct TallyAndRecount {
    const char* tallied;
    const char* counted;
};

// Expects each tally to give the rows of its recount, at least one, alike in their first
// columns (compared as text).
void expectTalliesToMatchTheirRecount(const std::filesystem::path& file,
                                      const std::vector<TallyAndRecount>& tallies, int columns);

} // namespace testing_support
