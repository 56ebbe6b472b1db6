#pragma once

#include "history/database.h"
#include "history/wal_checkpointer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace history {

// Who chose the radical drill's letters: its random draw or the practice.
enum class DrillKind { plain, practice };

struct DrillRow {
    std::int64_t startedAtMs = 0;
    std::int64_t endedAtMs = 0;
    std::int64_t finalScore = 0;
    std::int64_t highestLevel = 0;
    bool graduated = false;
    std::int64_t drilledMs = 0;
    DrillKind kind = DrillKind::plain;
};

struct QuestionRow {
    char asked = 0;
    std::optional<char16_t> typed;
    bool right = false;
    std::int64_t powerLeft = 0;
    std::int64_t responseMs = 0;
};

struct CharacterDrillRow {
    std::int64_t startedAtMs = 0;
    std::int64_t endedAtMs = 0;
    int cangjieVersion = 3;
    std::int64_t finalScore = 0;
    std::int64_t highestLevel = 0;
    std::int64_t drilledMs = 0;
};

struct CharacterQuestionRow {
    char32_t character = 0;
    int cangjieVersion = 3;
    std::string letters; // the right letters typed before the wrong character, lower case
    std::optional<char16_t> wrongTyped;
    std::optional<int> wrongPosition;
    bool right = false;
    std::int64_t powerLeft = 0;
    std::string letterMs; // "412,803,1190"
    std::int64_t responseMs = 0;
    std::int64_t judgedAtMs = 0;
    std::int64_t scoreAfter = 0;
    std::int64_t level = 0;
};

// A shapes drill's row has the columns of a characters drill's.
using ShapeDrillRow = CharacterDrillRow;

struct ShapeQuestionRow {
    std::string shape; // the shape's description
    char letter = 0;
    int cangjieVersion = 3;
    std::optional<char16_t> typed;
    bool right = false;
    std::int64_t powerLeft = 0;
    std::int64_t responseMs = 0;
    std::int64_t judgedAtMs = 0;
    std::int64_t scoreAfter = 0;
    std::int64_t level = 0;
};

// The history file open for writing, its layout current. Every write is one transaction,
// committed before the call returns: the answer is in the log, and from there in the operating
// system's hands, so it outlives the program being killed. The log is copied back into the file
// on the checkpointer's thread. Throws DatabaseError.
class HistoryWriter {
public:
    // How long a write waits for another program writing the same history.
    static constexpr int busyTimeoutMs = 200;
    // The log is copied back once it holds this many pages.
    static constexpr int checkpointPages = 1000;
    // What the connection keeps of the file's pages in memory, at most. An answer touches the
    // last pages of the questions and a few of the tallies, so a small cache serves as well as
    // SQLite's default of 2 MiB, which a long history would fill.
    static constexpr int pageCacheBytes = 256 * 1024;

    // Opens the file, creating it when missing, checks that no page of it is damaged
    // (checkIntact: DatabaseError with SQLITE_CORRUPT when one is, before anything is written)
    // and brings its layout up to date in one transaction.
    explicit HistoryWriter(const std::filesystem::path& file);
    ~HistoryWriter();

    // A question and its drill's row as they stand after it; the drill's row is written first
    // when it has no id yet. Returns the drill's id.
    std::int64_t writeAnswer(std::optional<std::int64_t> drillId, const DrillRow& drill,
                             const QuestionRow& question);
    void updateDrill(std::int64_t drillId, const DrillRow& drill);
    // The same for a characters drill and one of its questions.
    std::int64_t writeCharacterAnswer(std::optional<std::int64_t> drillId,
                                      const CharacterDrillRow& drill,
                                      const CharacterQuestionRow& question);
    void updateCharacterDrill(std::int64_t drillId, const CharacterDrillRow& drill);
    // The same for a shapes drill and one of its questions.
    std::int64_t writeShapeAnswer(std::optional<std::int64_t> drillId, const ShapeDrillRow& drill,
                                  const ShapeQuestionRow& question);
    void updateShapeDrill(std::int64_t drillId, const ShapeDrillRow& drill);

    Database& database() { return database_; }

private:
    static int onCommit(void* self, sqlite3* connection, const char* name, int pages);
    // Runs the writes in one transaction, committed before it returns.
    template <typename Writes> void inTransaction(Writes&& writes);

    Database database_;
    Statement begin_;
    Statement commit_;
    Statement insertDrill_;
    Statement updateDrill_;
    Statement insertQuestion_;
    Statement insertCharacterDrill_;
    Statement updateCharacterDrill_;
    Statement insertCharacterQuestion_;
    Statement insertShapeDrill_;
    Statement updateShapeDrill_;
    Statement insertShapeQuestion_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

} // namespace history
