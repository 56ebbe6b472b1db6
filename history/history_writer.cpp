#include "history/history_writer.h"

#include "history/damaged_history.h"
#include "history/schema.h"

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>

namespace history {

namespace {

// The log and a size the writer keeps it to after a copy back, in bytes.
constexpr std::int64_t logSizeLimit = 4 * 1024 * 1024;

// Sets the connection up to write the history, and makes or updates its layout.
void configure(Database& database) {
    // Committing only appends to the log, with no wait for the disk: an answer is safe from
    // the program being killed, and a crash of the whole machine loses at most the answers
    // since the last copy back.
    // A new history holds nothing to lose yet: it is made without waiting for the disk (which
    // the switch to the log would otherwise do four times).
    const bool fresh = database.queryNumber("PRAGMA page_count") == 0;
    if (fresh)
        database.execute("PRAGMA synchronous = OFF");
    if (Statement journal(database, "PRAGMA journal_mode = WAL");
        !journal.step() || journal.text(0) != "wal")
        throw DatabaseError(SQLITE_CANTOPEN, "the history cannot keep a write-ahead log");
    database.execute("PRAGMA journal_size_limit = " + std::to_string(logSizeLimit));
    // A negative size is in KiB.
    database.execute("PRAGMA cache_size = -" +
                     std::to_string(HistoryWriter::pageCacheBytes / 1024));
    migrate(database);
    database.execute("PRAGMA synchronous = NORMAL");
}

Database& configured(Database& database) {
    sqlite3_busy_timeout(database.handle(), HistoryWriter::busyTimeoutMs);
    if (sqlite3_db_readonly(database.handle(), "main") == 1)
        throw DatabaseError(SQLITE_READONLY, "the history file is read-only");
    // Nothing is written into a damaged file, where a write could spread the damage: the
    // first write, the switch to the log, comes after the check.
    if (database.queryNumber("PRAGMA page_count") > 0)
        checkIntact(database);
    // Two programs opening a new history at once: SQLite refuses the switch to the log, or the
    // first write, at once rather than through the busy handler while the other holds its lock
    // for the same steps. Every step may be taken again, so they are, for as long as the
    // writer waits for a lock.
    const auto giveUpAt =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(HistoryWriter::busyTimeoutMs);
    for (;;) {
        try {
            configure(database);
            return database;
        } catch (const DatabaseError& error) {
            if (error.code() != SQLITE_BUSY || std::chrono::steady_clock::now() >= giveUpAt)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void bindDrill(Statement& statement, const DrillRow& drill) {
    statement.bind(1, drill.startedAtMs);
    statement.bind(2, drill.endedAtMs);
    statement.bind(3, drill.finalScore);
    statement.bind(4, drill.highestLevel);
    statement.bind(5, std::int64_t{drill.graduated});
    statement.bind(6, drill.drilledMs);
}

// The characters' and the shapes' drill rows, which have the same columns.
void bindVersionedDrill(Statement& statement, const CharacterDrillRow& drill) {
    statement.bind(1, drill.startedAtMs);
    statement.bind(2, drill.endedAtMs);
    statement.bind(3, std::int64_t{drill.cangjieVersion});
    statement.bind(4, drill.finalScore);
    statement.bind(5, drill.highestLevel);
    statement.bind(6, drill.drilledMs);
}

std::optional<std::int64_t> widened(std::optional<int> value) {
    return value ? std::optional<std::int64_t>(*value) : std::nullopt;
}

std::optional<std::int64_t> widened(std::optional<char16_t> value) {
    return value ? std::optional<std::int64_t>(*value) : std::nullopt;
}

} // namespace

HistoryWriter::HistoryWriter(const std::filesystem::path& file)
    // The layout is made before the first statement that uses it is prepared.
    : database_(file, OpenMode::readWriteCreate), begin_(configured(database_), "BEGIN IMMEDIATE"),
      commit_(database_, "COMMIT"),
      insertDrill_(database_, "INSERT INTO drill (started_at_ms, ended_at_ms, final_score, "
                              "highest_level, graduated, drilled_ms, kind) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
      updateDrill_(database_, "UPDATE drill SET started_at_ms = ?1, ended_at_ms = ?2, "
                              "final_score = ?3, highest_level = ?4, graduated = ?5, "
                              "drilled_ms = ?6 WHERE id = ?7"),
      insertQuestion_(database_, "INSERT INTO question (drill_id, asked, typed, right, "
                                 "power_left, response_ms) VALUES (?, ?, ?, ?, ?, ?)"),
      insertCharacterDrill_(database_, "INSERT INTO character_drill (started_at_ms, ended_at_ms, "
                                       "cangjie_version, final_score, highest_level, drilled_ms) "
                                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
      updateCharacterDrill_(database_,
                            "UPDATE character_drill SET started_at_ms = ?1, ended_at_ms = ?2, "
                            "cangjie_version = ?3, final_score = ?4, highest_level = ?5, "
                            "drilled_ms = ?6 WHERE id = ?7"),
      insertCharacterQuestion_(
          database_, "INSERT INTO character_question (drill_id, character, cangjie_version, "
                     "letters, wrong_typed, wrong_position, right, power_left, letter_ms, "
                     "response_ms, judged_at_ms, score_after, level) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      insertShapeDrill_(database_, "INSERT INTO shape_drill (started_at_ms, ended_at_ms, "
                                   "cangjie_version, final_score, highest_level, drilled_ms) "
                                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
      updateShapeDrill_(database_, "UPDATE shape_drill SET started_at_ms = ?1, ended_at_ms = ?2, "
                                   "cangjie_version = ?3, final_score = ?4, highest_level = ?5, "
                                   "drilled_ms = ?6 WHERE id = ?7"),
      insertShapeQuestion_(database_,
                           "INSERT INTO shape_question (drill_id, shape, letter, cangjie_version, "
                           "typed, right, power_left, response_ms, judged_at_ms, score_after, "
                           "level) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      checkpointer_(std::make_unique<WalCheckpointer>(file)) {
    // SQLite's own copy back would run inside a commit, on the drill's thread.
    sqlite3_wal_hook(database_.handle(), &HistoryWriter::onCommit, this);
}

HistoryWriter::~HistoryWriter() {
    sqlite3_wal_hook(database_.handle(), nullptr, nullptr);
    // The checkpointer's connection closes first; the writer's, the last one, copies the log
    // back and removes it.
    checkpointer_.reset();
}

int HistoryWriter::onCommit(void* self, sqlite3*, const char*, int pages) {
    if (pages >= checkpointPages)
        static_cast<HistoryWriter*>(self)->checkpointer_->request();
    return SQLITE_OK;
}

template <typename Writes> void HistoryWriter::inTransaction(Writes&& writes) {
    begin_.run();
    try {
        writes();
        commit_.run();
    } catch (...) {
        database_.rollbackIfOpen();
        throw;
    }
}

std::int64_t HistoryWriter::writeAnswer(std::optional<std::int64_t> drillId, const DrillRow& drill,
                                        const QuestionRow& question) {
    inTransaction([&] {
        if (!drillId) {
            bindDrill(insertDrill_, drill);
            insertDrill_.bind(7, drill.kind == DrillKind::practice ? "practice" : "plain");
            insertDrill_.run();
            drillId = sqlite3_last_insert_rowid(database_.handle());
        } else {
            updateDrill(*drillId, drill);
        }
        insertQuestion_.bind(1, *drillId);
        insertQuestion_.bind(2, std::string_view(&question.asked, 1));
        insertQuestion_.bind(3, widened(question.typed));
        insertQuestion_.bind(4, std::int64_t{question.right});
        insertQuestion_.bind(5, question.powerLeft);
        insertQuestion_.bind(6, question.responseMs);
        insertQuestion_.run();
    });
    return *drillId;
}

void HistoryWriter::updateDrill(std::int64_t drillId, const DrillRow& drill) {
    bindDrill(updateDrill_, drill);
    updateDrill_.bind(7, drillId);
    updateDrill_.run();
}

std::int64_t HistoryWriter::writeCharacterAnswer(std::optional<std::int64_t> drillId,
                                                 const CharacterDrillRow& drill,
                                                 const CharacterQuestionRow& question) {
    inTransaction([&] {
        if (!drillId) {
            bindVersionedDrill(insertCharacterDrill_, drill);
            insertCharacterDrill_.run();
            drillId = sqlite3_last_insert_rowid(database_.handle());
        } else {
            updateCharacterDrill(*drillId, drill);
        }
        Statement& insert = insertCharacterQuestion_;
        insert.bind(1, *drillId);
        insert.bind(2, std::int64_t{question.character});
        insert.bind(3, std::int64_t{question.cangjieVersion});
        insert.bind(4, std::string_view(question.letters));
        insert.bind(5, widened(question.wrongTyped));
        insert.bind(6, widened(question.wrongPosition));
        insert.bind(7, std::int64_t{question.right});
        insert.bind(8, question.powerLeft);
        insert.bind(9, std::string_view(question.letterMs));
        insert.bind(10, question.responseMs);
        insert.bind(11, question.judgedAtMs);
        insert.bind(12, question.scoreAfter);
        insert.bind(13, question.level);
        insert.run();
    });
    return *drillId;
}

void HistoryWriter::updateCharacterDrill(std::int64_t drillId, const CharacterDrillRow& drill) {
    bindVersionedDrill(updateCharacterDrill_, drill);
    updateCharacterDrill_.bind(7, drillId);
    updateCharacterDrill_.run();
}

std::int64_t HistoryWriter::writeShapeAnswer(std::optional<std::int64_t> drillId,
                                             const ShapeDrillRow& drill,
                                             const ShapeQuestionRow& question) {
    inTransaction([&] {
        if (!drillId) {
            bindVersionedDrill(insertShapeDrill_, drill);
            insertShapeDrill_.run();
            drillId = sqlite3_last_insert_rowid(database_.handle());
        } else {
            updateShapeDrill(*drillId, drill);
        }
        Statement& insert = insertShapeQuestion_;
        insert.bind(1, *drillId);
        insert.bind(2, std::string_view(question.shape));
        insert.bind(3, std::string_view(&question.letter, 1));
        insert.bind(4, std::int64_t{question.cangjieVersion});
        insert.bind(5, widened(question.typed));
        insert.bind(6, std::int64_t{question.right});
        insert.bind(7, question.powerLeft);
        insert.bind(8, question.responseMs);
        insert.bind(9, question.judgedAtMs);
        insert.bind(10, question.scoreAfter);
        insert.bind(11, question.level);
        insert.run();
    });
    return *drillId;
}

void HistoryWriter::updateShapeDrill(std::int64_t drillId, const ShapeDrillRow& drill) {
    bindVersionedDrill(updateShapeDrill_, drill);
    updateShapeDrill_.bind(7, drillId);
    updateShapeDrill_.run();
}

} // namespace history
