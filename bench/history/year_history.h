#pragma once

#include <cstdint>
#include <filesystem>

namespace bench {

// A year of daily hour-long drills, as a learner would leave it: 365 drills of 4110 questions
// (about 1.5 million), a question every 0.88 s, drawn in rounds of the 24 letters; most answers
// right, some wrong (the neighbours of the letter more often), some another key, some run out,
// and an ESC or two a drill. Written in one transaction into the layout of the first version,
// then brought up to date by the program's own migrations, as an upgraded history would be.
// Beside them, a year of the characters drill in the current layout: one drill a day of about
// 274 characters (100,000 in all), four in five in Cangjie 3, drawn from the table's first
// characters and reaching further through it as the year goes on; most typed whole, the others
// lost on a wrong letter at any place of the code, or run out.
struct YearHistoryShape {
    int drills = 365;
    int questionsPerDrill = 4110;
    int characterAnswers = 100'000;
    std::uint32_t seed = 2026;
};

struct YearHistory {
    std::int64_t questions = 0;
    std::int64_t characterAnswers = 0;
    double writeSeconds = 0;   // the questions in one transaction
    double migrateSeconds = 0; // the tallies made from them
};

// Writes the history into file, which must not exist yet.
YearHistory writeYearHistory(const std::filesystem::path& file, const YearHistoryShape& shape = {});

} // namespace bench
