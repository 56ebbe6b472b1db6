/*
 * Writes fixture histories straight through SQL into a schema built by the program's own
 * migrations, and reads stored rows back into plain structs for tests to compare. Writers open or
 * create the file, migrate it to the asked version and insert every drill and question in one
 * transaction. Readers open the file read-only and order by id, so rows come back in the order
 * they were inserted. `expectTalliesToMatchTheirRecount` steps a kept tally and a recount query
 * side by side and compares them column by column.
 */
#include "tests/history/history_fixture.h"

#include "history/database.h"
#include "history/schema.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace testing_support {

// The C library's local-time conversions read TZ only after `tzset`, so both steps are needed;
// Windows has its own underscore-named pair.
void useUtc() {
#ifdef _WIN32
    _putenv_s("TZ", "UTC0");
    _tzset();
#else
    setenv("TZ", "UTC0", 1);
    tzset();
#endif
}

namespace {

// One prepared statement per table is rebound for each row; binding again replaces the earlier
// values.
void insertDrills(history::Database& database, const std::vector<FixtureDrill>& drills) {
    // Every row lands inside one BEGIN/COMMIT, so the whole fixture is committed at once.
    database.execute("BEGIN");
    history::Statement drill(database, "INSERT INTO drill (started_at_ms, ended_at_ms, "
                                       "final_score, highest_level, graduated, drilled_ms) "
                                       "VALUES (?, ?, ?, ?, ?, ?)");
    history::Statement question(database, "INSERT INTO question (drill_id, asked, typed, right, "
                                          "power_left, response_ms) VALUES (?, ?, ?, ?, ?, ?)");
    for (const FixtureDrill& each : drills) {
        drill.bind(1, each.startedAtMs);
        // The end is derived from the start: 1'700'000'000'000 with 30'000 ms drilled ends at
        // 1'700'000'030'000.
        drill.bind(2, each.startedAtMs + each.drilledMs);
        drill.bind(3, each.finalScore);
        drill.bind(4, std::int64_t{each.highestLevel});
        drill.bind(5, std::int64_t{each.graduated});
        drill.bind(6, each.drilledMs);
        drill.run();
        // `last_insert_rowid` is the id of the drill row just inserted on this connection; its
        // questions are linked to it through that id.
        const std::int64_t drillId = database.queryNumber("SELECT last_insert_rowid()");
        for (const FixtureQuestion& asked : each.questions) {
            question.bind(1, drillId);
            // `asked` is stored as one-character text.
            question.bind(2, std::string_view(&asked.asked, 1));
            // `typed` is stored as its UTF-16 code unit number, or NULL for a timeout.
            question.bind(3,
                          asked.typed ? std::optional<std::int64_t>(*asked.typed) : std::nullopt);
            // Booleans are stored as 0 or 1.
            question.bind(4, std::int64_t{asked.right});
            question.bind(5, std::int64_t{asked.powerLeft});
            question.bind(6, std::int64_t{asked.responseMs});
            question.run();
        }
    }
    database.execute("COMMIT");
}

} // namespace

// A history in the layout of that version, made by the program's own migrations.
void writeHistoryOfVersion(const std::filesystem::path& file,
                           const std::vector<FixtureDrill>& drills, int version) {
    history::Database database(file, history::OpenMode::readWriteCreate);
    database.execute("PRAGMA journal_mode = WAL");
    // Migrating only up to `version` leaves the file in that version's layout, so version 1 gives
    // the first layout.
    history::migrate(database, version);
    insertDrills(database, drills);
}

void writeHistory(const std::filesystem::path& file, const std::vector<FixtureDrill>& drills) {
    writeHistoryOfVersion(file, drills, history::currentSchemaVersion);
}

void writeFirstVersionHistory(const std::filesystem::path& file,
                              const std::vector<FixtureDrill>& drills) {
    writeHistoryOfVersion(file, drills, 1);
}

} // namespace testing_support

namespace testing_support {

// Reads `question` rows back in insertion order. Empty `asked` text becomes '\0', and a NULL
// `typed` becomes no value.
std::vector<RecordedQuestion> recordedQuestions(const std::filesystem::path& file) {
    history::Database database(file, history::OpenMode::readOnly);
    history::Statement rows(database, "SELECT drill_id, asked, typed, right, power_left, "
                                      "response_ms FROM question ORDER BY id");
    std::vector<RecordedQuestion> questions;
    while (rows.step())
        questions.push_back({
            .drillId = rows.number(0),
            .asked = rows.text(1).empty() ? char{0} : rows.text(1).front(),
            .typed = rows.isNull(2)
                         ? std::nullopt
                         : std::optional<char16_t>(static_cast<char16_t>(rows.number(2))),
            .right = rows.number(3) != 0,
            .powerLeft = static_cast<int>(rows.number(4)),
            .responseMs = static_cast<int>(rows.number(5)),
        });
    return questions;
}

std::vector<RecordedCharacterQuestion>
recordedCharacterQuestions(const std::filesystem::path& file) {
    // Stored code point numbers are cast back to `char32_t`, and NULL wrong keys or positions
    // become empty optionals.
    history::Database database(file, history::OpenMode::readOnly);
    history::Statement rows(database,
                            "SELECT drill_id, character, cangjie_version, letters, wrong_typed, "
                            "wrong_position, right, power_left, letter_ms, response_ms, "
                            "judged_at_ms, score_after, level FROM character_question ORDER BY id");
    std::vector<RecordedCharacterQuestion> questions;
    while (rows.step())
        questions.push_back({
            .drillId = rows.number(0),
            .character = static_cast<char32_t>(rows.number(1)),
            .cangjieVersion = static_cast<int>(rows.number(2)),
            .letters = rows.text(3),
            .wrongTyped = rows.isNull(4)
                              ? std::nullopt
                              : std::optional<char16_t>(static_cast<char16_t>(rows.number(4))),
            .wrongPosition = rows.isNull(5) ? std::nullopt
                                            : std::optional<int>(static_cast<int>(rows.number(5))),
            .right = rows.number(6) != 0,
            .powerLeft = static_cast<int>(rows.number(7)),
            .letterMs = rows.text(8),
            .responseMs = rows.number(9),
            .judgedAtMs = rows.number(10),
            .scoreAfter = rows.number(11),
            .level = static_cast<int>(rows.number(12)),
        });
    return questions;
}

std::vector<RecordedDrill> recordedDrills(const std::filesystem::path& file) {
    history::Database database(file, history::OpenMode::readOnly);
    history::Statement rows(database,
                            "SELECT id, started_at_ms, ended_at_ms, final_score, "
                            "highest_level, graduated, drilled_ms FROM drill ORDER BY id");
    std::vector<RecordedDrill> drills;
    while (rows.step())
        drills.push_back({
            .id = rows.number(0),
            .startedAtMs = rows.number(1),
            .endedAtMs = rows.number(2),
            .finalScore = rows.number(3),
            .highestLevel = static_cast<int>(rows.number(4)),
            .graduated = rows.number(5) != 0,
            .drilledMs = rows.number(6),
        });
    return drills;
}

// Each pair is a query over a kept tally and one that recounts it from the rows. The first
// `columns` columns are compared as text for each row.
void expectTalliesToMatchTheirRecount(const std::filesystem::path& file,
                                      const std::vector<TallyAndRecount>& tallies, int columns) {
    history::Database database(file, history::OpenMode::readOnly);
    for (const auto& [tallied, counted] : tallies) {
        history::Statement kept(database, tallied);
        history::Statement recount(database, counted);
        int rows = 0;
        for (;;) {
            const bool more = kept.step();
            // If one query runs out before the other, this assertion returns from the whole
            // function and skips the remaining pairs.
            ASSERT_EQ(more, recount.step()) << tallied;
            if (!more)
                break;
            ++rows;
            for (int column = 0; column < columns; ++column)
                EXPECT_EQ(kept.text(column), recount.text(column)) << tallied;
        }
        // Requiring at least one row keeps two empty results from passing unchecked.
        EXPECT_GT(rows, 0) << tallied;
    }
}

} // namespace testing_support
