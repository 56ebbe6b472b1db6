#pragma once

#include "base/drill_records.h"
#include "history/history_writer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace history {

// The history's file in the user's data folder.
inline constexpr const char* historyFileName = "history.sqlite";

// Keeps the drill's history in a file: every answer is committed as it is judged, and the
// drill's row is kept current with it, so a program that is killed keeps every answer judged
// before.
//
// When the history cannot be kept (the folder or the file read-only, the disk full, another
// program holding the file, a history of a newer version) the recorder says why in one line and
// records nothing more; the drill never notices. A file that is not a history or is damaged is
// moved aside under a dated name, never deleted, and a new history starts.
class HistoryRecorder {
public:
    // Where the one line about the history goes.
    using Report = std::function<void(const std::string& line)>;

    HistoryRecorder(std::filesystem::path file, Report report);
    ~HistoryRecorder();

    // Opens the history, making its folder and file when missing, its layout in one
    // transaction. Meant to be called once the window has shown its first frame; the first
    // answer opens it if nothing has yet. Opens once: later calls do nothing. The file is
    // opened and every page of it checked on a thread of its own, which takes a moment on a
    // long history (the figures are in the benchmarks' log): the drill goes on meanwhile, and the
    // first write, or the recorder's end, waits for it and tells what it found.
    void open();
    // Whether answers are recorded; waits for the opening.
    bool recording();

    // What the drill tells its recorder. The date-time is the local one of the drill's first
    // question (days since 30 December 1899); instants are microseconds on the monotonic clock.
    void drillStarted(double localDateTime, std::int64_t at, DrillKind kind = DrillKind::plain);
    void questionOpened(char16_t letter, std::int64_t at);
    void answerJudged(const JudgedAnswer& answer);
    void drillEnded(const DrillEnd& end);

    // What the characters drill tells its recorder, with the same guarantees.
    void characterDrillStarted(double localDateTime, std::int64_t at, int cangjieVersion);
    void characterAnswered(const CharacterAnswer& answer);
    void characterDrillEnded(const DrillEnd& end);

    // What the shapes drill tells its recorder, with the same guarantees.
    void shapeDrillStarted(double localDateTime, std::int64_t at, int cangjieVersion);
    void shapeAnswered(const ShapeAnswer& answer);
    void shapeDrillEnded(const DrillEnd& end);

private:
    // Takes the writer the opening thread made, or what kept it from being made.
    void finishOpening();
    void openWriter();
    void moveAsideAndStartAgain(const std::string& why);
    void stop(const std::string& why);
    template <typename Write> void write(Write&& write);
    // The wall clock at an instant of a drill that started at startedAt, startedAtMs on the wall.
    static std::int64_t wallClockAt(std::int64_t startedAtMs, std::int64_t startedAt,
                                    std::int64_t at);

    std::filesystem::path file_;
    Report report_;
    bool opened_ = false;
    bool recordedAny_ = false;
    std::future<std::unique_ptr<HistoryWriter>> opening_;
    std::unique_ptr<HistoryWriter> writer_;

    // The drill being recorded; it has an id once its first answer is written.
    std::optional<std::int64_t> drillId_;
    DrillRow drill_;
    std::int64_t drillStartedAt_ = 0;
    std::int64_t questionOpenedAt_ = 0;

    // A characters or shapes drill being recorded, kept in the same way: its row, its id once
    // its first answer is written, and its start on the monotonic clock.
    struct VersionedDrill {
        std::optional<std::int64_t> id;
        CharacterDrillRow row;
        std::int64_t startedAt = 0;

        void start(double localDateTime, std::int64_t at, int cangjieVersion);
        // The row after an answer judged at judgedAt; the wall clock then.
        std::int64_t answered(std::int64_t judgedAt, std::int64_t scoreAfter, std::int64_t level,
                              std::int64_t drilledMs);
        void end(const DrillEnd& end);
    };
    VersionedDrill characterDrill_;
    VersionedDrill shapeDrill_;
};

} // namespace history
