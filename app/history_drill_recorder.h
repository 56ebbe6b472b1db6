#pragma once

#include "character_drill/character_drill_recorder.h"
#include "drill/drill_recorder.h"
#include "history/history_recorder.h"
#include "shape_drill/shape_drill_recorder.h"

// The drills' recorders that keep their history: where the drill and the history meet, each call
// of the drill's handlers goes on to the history's recorder.
class HistoryDrillRecorder final : public DrillRecorder {
public:
    explicit HistoryDrillRecorder(history::HistoryRecorder& history,
                                  history::DrillKind kind = history::DrillKind::plain)
        : history_(history), kind_(kind) {}

    void drillStarted(double localDateTime, ui::Instant at) override {
        history_.drillStarted(localDateTime, at, kind_);
    }
    void questionOpened(char16_t letter, ui::Instant at) override {
        history_.questionOpened(letter, at);
    }
    void answerJudged(const JudgedAnswer& answer) override { history_.answerJudged(answer); }
    void drillEnded(const DrillEnd& end) override { history_.drillEnded(end); }

private:
    history::HistoryRecorder& history_;
    history::DrillKind kind_;
};

// The characters drill's recorder that keeps its history, in the same file.
class HistoryCharacterDrillRecorder final : public CharacterDrillRecorder {
public:
    explicit HistoryCharacterDrillRecorder(history::HistoryRecorder& history) : history_(history) {}

    void drillStarted(double localDateTime, ui::Instant at, int style) override {
        history_.characterDrillStarted(localDateTime, at, style);
    }
    void answerJudged(const CharacterAnswer& answer) override {
        history_.characterAnswered(answer);
    }
    void drillEnded(const DrillEnd& end) override { history_.characterDrillEnded(end); }

private:
    history::HistoryRecorder& history_;
};

// The shapes drill's recorder that keeps its history, in the same file.
class HistoryShapeDrillRecorder final : public ShapeDrillRecorder {
public:
    explicit HistoryShapeDrillRecorder(history::HistoryRecorder& history) : history_(history) {}

    void drillStarted(double localDateTime, ui::Instant at, int version) override {
        history_.shapeDrillStarted(localDateTime, at, version);
    }
    void answerJudged(const ShapeAnswer& answer) override { history_.shapeAnswered(answer); }
    void drillEnded(const DrillEnd& end) override { history_.shapeDrillEnded(end); }

private:
    history::HistoryRecorder& history_;
};
