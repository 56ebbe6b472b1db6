/*
 * Reads the history file into a ProgressSummary: the drills and their totals, each letter's
 * answers and median response time, the letters typed in place of others, and the characters' and
 * shapes' tallies where the layout has them. readProgress opens the file in the mode
 * readingModeFor chooses, checks the schema version, then runs each reader inside one read
 * transaction, so every part comes from the same state of the file. Each reader fills the summary
 * it is given, and readLetters relies on emptySummary having listed every letter beforehand. A
 * missing file, a layout of version 0 or any DatabaseError gives an empty summary.
 */
#include "history/progress_query.h"

#include "base/letters.h"
#include "history/damaged_history.h"
#include "history/database.h"
#include "history/schema.h"
#include "history/shape_answers.h"

#include <algorithm>
#include <system_error>

namespace history {

namespace {

// A history of version 1 has no tallies yet: the same names, as views over its questions, are
// made in the connection's own temporary schema, which is looked up first.
constexpr const char* firstVersionTallies = R"sql(
CREATE TEMP VIEW letter_tally AS
SELECT asked, count(*) AS answers, sum(right) AS right_answers FROM question
WHERE typed IS NOT 27 GROUP BY asked;
CREATE TEMP VIEW response_tally AS
SELECT asked, response_ms, count(*) AS answers FROM question
WHERE typed IS NOT NULL AND typed <> 27 GROUP BY asked, response_ms;
CREATE TEMP VIEW confusion_tally AS
SELECT asked, typed_letter AS typed, count(*) AS answers FROM (
    SELECT asked, CASE WHEN (typed BETWEEN 65 AND 90 OR typed BETWEEN 97 AND 122)
                            AND instr('abcdefghijklmnopqrstuvwy', char(typed | 32)) > 0
                       THEN char(typed | 32) END AS typed_letter
    FROM question)
WHERE typed_letter <> asked GROUP BY asked, typed_letter;
)sql";

// Gives 0 for any text that is not exactly one character, such as an empty or longer value in the
// asked column.
char singleLetter(const std::string& text) {
    return text.size() == 1 ? text.front() : 0;
}

// One entry per letter of LetterTable, in its order, so the summary lists every letter even before
// it has been asked.
std::vector<LetterStats> emptyLetters() {
    std::vector<LetterStats> letters;
    for (char16_t letter : LetterTable)
        letters.push_back({.letter = static_cast<char>(letter)});
    return letters;
}

// A linear search, which is enough for a table of this size; a null result lets callers skip rows
// whose letter is not in the table.
LetterStats* statsOf(std::vector<LetterStats>& letters, char letter) {
    const auto found =
        std::find_if(letters.begin(), letters.end(),
                     [letter](const LetterStats& stats) { return stats.letter == letter; });
    return found == letters.end() ? nullptr : &*found;
}

void readDrills(Database& database, ProgressSummary& summary) {
    Statement drills(database, "SELECT started_at_ms, final_score, graduated FROM drill "
                               "ORDER BY started_at_ms, id");
    while (drills.step())
        summary.drills.push_back({.startedAtMs = drills.number(0),
                                  .finalScore = drills.number(1),
                                  .graduated = drills.number(2) != 0});

    // total() rather than sum() gives 0 instead of NULL when there are no drills; count(*) is 0
    // then as well.
    Statement totals(database, "SELECT count(*), total(drilled_ms), max(final_score), "
                               "total(graduated) FROM drill");
    totals.step();
    summary.totals.drills = totals.number(0);
    summary.totals.drilledMs = totals.number(1);
    summary.totals.bestScore = totals.number(2);
    summary.totals.graduations = totals.number(3);
}

void readLetters(Database& database, ProgressSummary& summary) {
    Statement counts(database, "SELECT asked, answers, right_answers FROM letter_tally");
    while (counts.step()) {
        // Every tally row counts toward the total answers, even one whose letter is not in the
        // table and is skipped just below.
        summary.totals.answers += counts.number(1);
        if (LetterStats* stats = statsOf(summary.letters, singleLetter(counts.text(0)))) {
            stats->asked = counts.number(1);
            stats->right = counts.number(2);
        }
    }

    // Each letter's typed answers, counted per millisecond of response in ascending order: the
    // median lies where the running count passes the middle.
    struct Responses {
        std::int64_t typed = 0;
        std::vector<std::pair<std::int64_t, std::int64_t>> counted; // response ms, answers
    };
    // Kept parallel to summary.letters: the index of a letter's stats in that vector is the index
    // of its responses here.
    std::vector<Responses> responses(summary.letters.size());
    Statement histogram(database, "SELECT asked, response_ms, answers FROM response_tally "
                                  "ORDER BY asked, response_ms");
    while (histogram.step()) {
        LetterStats* stats = statsOf(summary.letters, singleLetter(histogram.text(0)));
        if (!stats)
            continue;
        Responses& letter = responses[static_cast<std::size_t>(stats - summary.letters.data())];
        letter.typed += histogram.number(2);
        letter.counted.emplace_back(histogram.number(1), histogram.number(2));
    }
    for (std::size_t i = 0; i < responses.size(); ++i) {
        const Responses& letter = responses[i];
        if (letter.typed == 0)
            continue;
        // With 4 typed answers, lowerMiddle is 1 and upperMiddle is 2; with 3, both are 1, so an
        // odd count takes a single middle value.
        const std::int64_t lowerMiddle = (letter.typed - 1) / 2; // 0-based positions
        const std::int64_t upperMiddle = letter.typed / 2;
        std::int64_t seen = 0;
        std::int64_t lower = -1;
        for (const auto& [ms, answers] : letter.counted) {
            seen += answers;
            // Counted [(300 ms, 2), (500 ms, 2)] with 4 answers: after the first entry seen is 2,
            // which is past 1, so lower is 300 but 2 is not past 2; after the second, seen is 4,
            // so the median is (300 + 500) / 2 = 400.
            if (lower < 0 && seen > lowerMiddle)
                lower = ms;
            if (seen > upperMiddle) {
                summary.letters[i].medianResponseMs = (lower + ms) / 2;
                break;
            }
        }
    }
}

// Ordered with the most frequent first, and ties broken by letter so that the order never changes
// between reads.
void readConfusions(Database& database, ProgressSummary& summary) {
    Statement confusions(database, "SELECT asked, typed, answers FROM confusion_tally "
                                   "ORDER BY answers DESC, asked, typed");
    while (confusions.step())
        summary.confusions.push_back({.asked = singleLetter(confusions.text(0)),
                                      .typed = singleLetter(confusions.text(1)),
                                      .count = confusions.number(2)});
}

// Called only on a layout that has the character tallies; each character is listed once for each
// Cangjie version it was drilled under.
void readCharacters(Database& database, ProgressSummary& summary) {
    Statement tallies(database, "SELECT character, cangjie_version, answers, right_answers "
                                "FROM character_tally ORDER BY character, cangjie_version");
    while (tallies.step())
        summary.characters.push_back({.character = static_cast<char32_t>(tallies.number(0)),
                                      .cangjieVersion = static_cast<int>(tallies.number(1)),
                                      .answers = tallies.number(2),
                                      .right = tallies.number(3)});
    Statement slips(database, "SELECT character, cangjie_version, letters, wrong_typed, answers "
                              "FROM code_slip_tally "
                              "ORDER BY answers DESC, character, cangjie_version, letters, "
                              "wrong_typed");
    while (slips.step())
        summary.codeSlips.push_back({.character = static_cast<char32_t>(slips.number(0)),
                                     .cangjieVersion = static_cast<int>(slips.number(1)),
                                     .lettersBefore = slips.text(2),
                                     .typed = static_cast<char16_t>(slips.number(3)),
                                     .count = slips.number(4)});
}

ProgressSummary emptySummary() {
    ProgressSummary summary;
    summary.letters = emptyLetters();
    return summary;
}

} // namespace

ProgressSummary readProgress(const std::filesystem::path& file, std::string* toTell) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return emptySummary();
    try {
        Database database(file, readingModeFor(file));
        const int version = schemaVersion(database);
        // Version 0 means the file holds no history layout, so there is nothing to read.
        if (version == 0)
            return emptySummary();
        // The temporary views are made before the transaction begins, and they last only as long
        // as this connection.
        if (version == 1)
            database.execute(firstVersionTallies);
        ProgressSummary summary = emptySummary();
        database.execute("BEGIN");
        readDrills(database, summary);
        readLetters(database, summary);
        readConfusions(database, summary);
        if (version >= firstCharactersSchemaVersion)
            readCharacters(database, summary);
        if (version >= firstShapesSchemaVersion)
            readShapeAnswers(database, summary);
        database.execute("COMMIT");
        return summary;
    } catch (const DatabaseError& failure) {
        // tellFailure puts the one line to tell in toTell when the caller gave one; whatever was
        // read before the failure is dropped.
        tellFailure(file, failure, toTell);
        return emptySummary();
    }
}

} // namespace history
