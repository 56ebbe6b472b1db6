#include "history/history_recorder.h"

#include "history/damaged_history.h"
#include "history/schema.h"
#include "history/wall_clock.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <system_error>

namespace history {

namespace {

constexpr double microsecondsPerMillisecond = 1000;

std::int64_t millisecondsBetween(std::int64_t from, std::int64_t to) {
    return std::llround(static_cast<double>(to - from) / microsecondsPerMillisecond);
}

// The record of a character question as the history keeps it: the right letters apart from the
// wrong character, and the times to each letter as one text.
CharacterQuestionRow characterQuestionRow(const CharacterAnswer& answer, std::int64_t judgedAtMs) {
    CharacterQuestionRow row{.character = answer.character,
                             .cangjieVersion = answer.cangjieVersion,
                             .letters = {},
                             .wrongTyped = std::nullopt,
                             .wrongPosition = answer.wrongPosition,
                             .right = answer.right,
                             .powerLeft = answer.powerLeft,
                             .letterMs = {},
                             .responseMs = millisecondsBetween(answer.openedAt, answer.judgedAt),
                             .judgedAtMs = judgedAtMs,
                             .scoreAfter = answer.scoreAfter,
                             .level = answer.level};
    const std::size_t rightLetters =
        answer.wrongPosition
            ? std::min(answer.typed.size(), static_cast<std::size_t>(*answer.wrongPosition))
            : answer.typed.size();
    for (std::size_t i = 0; i < rightLetters; ++i) // letters, which the drill gives in ASCII
        row.letters.push_back(answer.typed[i] < 0x80 ? static_cast<char>(answer.typed[i]) : '?');
    if (answer.wrongPosition && rightLetters < answer.typed.size())
        row.wrongTyped = answer.typed[rightLetters];
    for (const std::int64_t ms : answer.msToEachLetter) {
        if (!row.letterMs.empty())
            row.letterMs.push_back(',');
        row.letterMs += std::to_string(ms);
    }
    return row;
}

} // namespace

HistoryRecorder::HistoryRecorder(std::filesystem::path file, Report report)
    : file_(std::move(file)), report_(std::move(report)) {}

HistoryRecorder::~HistoryRecorder() {
    finishOpening();
}

void HistoryRecorder::open() {
    if (opened_)
        return;
    opened_ = true;
    if (file_.empty()) {
        stop("there is no data folder to keep it in");
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error) {
        stop("cannot make the folder " + file_.parent_path().string() + " (" + error.message() +
             ")");
        return;
    }
    try {
        opening_ = std::async(std::launch::async,
                              [file = file_] { return std::make_unique<HistoryWriter>(file); });
    } catch (const std::exception& failure) { // no thread to open it on
        stop(file_.string() + ": " + failure.what());
    }
}

bool HistoryRecorder::recording() {
    finishOpening();
    return writer_ != nullptr;
}

void HistoryRecorder::finishOpening() {
    if (!opening_.valid())
        return;
    try {
        writer_ = opening_.get();
    } catch (const DatabaseError& failure) {
        if (isDamage(failure.code()))
            moveAsideAndStartAgain(failure.what());
        else
            stop(file_.string() + ": " + failure.what());
    } catch (const std::exception& failure) { // no memory
        stop(file_.string() + ": " + failure.what());
    }
}

void HistoryRecorder::openWriter() {
    writer_ = std::make_unique<HistoryWriter>(file_);
}

void HistoryRecorder::moveAsideAndStartAgain(const std::string& why) {
    writer_.reset();
    std::optional<std::filesystem::path> aside;
    try {
        aside = moveAsideIfDamaged(file_);
    } catch (const std::filesystem::filesystem_error& failure) {
        stop(notMovedAsideLine(file_, why, failure));
        return;
    }
    drillId_.reset();
    characterDrill_.id.reset();
    shapeDrill_.id.reset();
    try {
        openWriter();
    } catch (const std::exception& failure) {
        const std::string where =
            aside ? ", was moved aside as " + aside->filename().string() : std::string();
        stop(file_.string() + " is damaged (" + why + ")" + where +
             ", and no new history can start: " + failure.what());
        return;
    }
    report_(movedAsideLine(file_, why, aside));
}

void HistoryRecorder::stop(const std::string& why) {
    writer_.reset();
    report_((recordedAny_ ? "the drill is no longer recorded: " : "the drill is not recorded: ") +
            why);
}

// Runs one write; a damaged file is moved aside and the write made once more in the new one.
template <typename Write> void HistoryRecorder::write(Write&& write) {
    if (!opened_)
        open();
    finishOpening();
    for (int attempt = 0; writer_ && attempt < 2; ++attempt) {
        try {
            write(*writer_);
            recordedAny_ = true;
            return;
        } catch (const DatabaseError& failure) {
            if (isDamage(failure.code()) && attempt == 0) {
                moveAsideAndStartAgain(failure.what());
            } else {
                stop(file_.string() + ": " + failure.what());
                return;
            }
        } catch (const std::exception& failure) {
            stop(file_.string() + ": " + failure.what());
            return;
        }
    }
}

std::int64_t HistoryRecorder::wallClockAt(std::int64_t startedAtMs, std::int64_t startedAt,
                                          std::int64_t at) {
    return startedAtMs + millisecondsBetween(startedAt, at);
}

void HistoryRecorder::drillStarted(double localDateTime, std::int64_t at, DrillKind kind) {
    drillId_.reset();
    drill_ = DrillRow{.kind = kind};
    drill_.startedAtMs = unixMsFromLocalDateTime(localDateTime);
    drill_.endedAtMs = drill_.startedAtMs;
    drillStartedAt_ = at;
}

void HistoryRecorder::questionOpened(char16_t, std::int64_t at) {
    questionOpenedAt_ = at;
}

void HistoryRecorder::answerJudged(const JudgedAnswer& answer) {
    if (answer.asked == 0) // typed before the first question: there is no question to answer
        return;
    drill_.endedAtMs = wallClockAt(drill_.startedAtMs, drillStartedAt_, answer.judgedAt);
    drill_.finalScore = answer.scoreAfter;
    drill_.highestLevel = std::max(drill_.highestLevel, answer.level);
    drill_.drilledMs = answer.drilledMs;
    const QuestionRow question{.asked = static_cast<char>(answer.asked),
                               .typed = answer.typed,
                               .right = answer.right,
                               .powerLeft = answer.powerLeft,
                               .responseMs =
                                   millisecondsBetween(questionOpenedAt_, answer.judgedAt)};
    write(
        [&](HistoryWriter& writer) { drillId_ = writer.writeAnswer(drillId_, drill_, question); });
}

void HistoryRecorder::drillEnded(const DrillEnd& end) {
    drill_.endedAtMs = wallClockAt(drill_.startedAtMs, drillStartedAt_, end.endedAt);
    drill_.finalScore = end.finalScore;
    drill_.graduated = drill_.graduated || end.graduated;
    drill_.drilledMs = end.drilledMs;
    if (!drillId_)
        return;
    write([&](HistoryWriter& writer) {
        if (drillId_) // none after the file was moved aside: it is written at the next answer
            writer.updateDrill(*drillId_, drill_);
    });
}

void HistoryRecorder::VersionedDrill::start(double localDateTime, std::int64_t at,
                                            int cangjieVersion) {
    id.reset();
    row = CharacterDrillRow{};
    row.startedAtMs = unixMsFromLocalDateTime(localDateTime);
    row.endedAtMs = row.startedAtMs;
    row.cangjieVersion = cangjieVersion;
    startedAt = at;
}

std::int64_t HistoryRecorder::VersionedDrill::answered(std::int64_t judgedAt,
                                                       std::int64_t scoreAfter, std::int64_t level,
                                                       std::int64_t drilledMs) {
    row.endedAtMs = wallClockAt(row.startedAtMs, startedAt, judgedAt);
    row.finalScore = scoreAfter;
    row.highestLevel = std::max(row.highestLevel, level);
    row.drilledMs = drilledMs;
    return row.endedAtMs;
}

void HistoryRecorder::VersionedDrill::end(const DrillEnd& end) {
    row.endedAtMs = wallClockAt(row.startedAtMs, startedAt, end.endedAt);
    row.finalScore = end.finalScore;
    row.drilledMs = end.drilledMs;
}

void HistoryRecorder::characterDrillStarted(double localDateTime, std::int64_t at,
                                            int cangjieVersion) {
    characterDrill_.start(localDateTime, at, cangjieVersion);
}

void HistoryRecorder::characterAnswered(const CharacterAnswer& answer) {
    if (answer.character == 0)
        return;
    const std::int64_t judgedAtMs = characterDrill_.answered(answer.judgedAt, answer.scoreAfter,
                                                             answer.level, answer.drilledMs);
    const CharacterQuestionRow question = characterQuestionRow(answer, judgedAtMs);
    write([&](HistoryWriter& writer) {
        characterDrill_.id =
            writer.writeCharacterAnswer(characterDrill_.id, characterDrill_.row, question);
    });
}

void HistoryRecorder::characterDrillEnded(const DrillEnd& end) {
    characterDrill_.end(end);
    if (!characterDrill_.id)
        return;
    write([&](HistoryWriter& writer) {
        if (characterDrill_.id) // none after the file was moved aside, as for the drill
            writer.updateCharacterDrill(*characterDrill_.id, characterDrill_.row);
    });
}

void HistoryRecorder::shapeDrillStarted(double localDateTime, std::int64_t at, int cangjieVersion) {
    shapeDrill_.start(localDateTime, at, cangjieVersion);
}

void HistoryRecorder::shapeAnswered(const ShapeAnswer& answer) {
    if (answer.shape.empty() || answer.letter == 0 || answer.letter >= 0x80)
        return;
    const std::int64_t judgedAtMs =
        shapeDrill_.answered(answer.judgedAt, answer.scoreAfter, answer.level, answer.drilledMs);
    const ShapeQuestionRow question{
        .shape = answer.shape,
        .letter = static_cast<char>(answer.letter),
        .cangjieVersion = answer.cangjieVersion,
        .typed = answer.typed,
        .right = answer.right,
        .powerLeft = answer.powerLeft,
        .responseMs = millisecondsBetween(answer.openedAt, answer.judgedAt),
        .judgedAtMs = judgedAtMs,
        .scoreAfter = answer.scoreAfter,
        .level = answer.level,
    };
    write([&](HistoryWriter& writer) {
        shapeDrill_.id = writer.writeShapeAnswer(shapeDrill_.id, shapeDrill_.row, question);
    });
}

void HistoryRecorder::shapeDrillEnded(const DrillEnd& end) {
    shapeDrill_.end(end);
    if (!shapeDrill_.id)
        return;
    write([&](HistoryWriter& writer) {
        if (shapeDrill_.id) // none after the file was moved aside, as for the drill
            writer.updateShapeDrill(*shapeDrill_.id, shapeDrill_.row);
    });
}

} // namespace history
