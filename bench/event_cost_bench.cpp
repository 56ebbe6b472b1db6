// Cost of one event of the drill on the real Qt runtime (offscreen platform): the handler and the
// painting of what it changed, by the window's own paint events. The event loop itself does not
// run, so no timer fires between the steps a benchmark drives by hand.
#include "app/form1.h"
#include "app/history_drill_recorder.h"
#include "app/tell_user.h"
#include "bench/history/year_history.h"
#include "bench/result_table.h"
#include "drill/drill_state.h"
#include "tools/temporary_folder/temporary_folder.h"
#include "ui/qt/form_widget.h"
#include "ui/qt/qt_runtime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>

namespace {

constexpr double typedAnswerGoalMicroseconds = 250.0;
constexpr double nextQuestionGoalMicroseconds = 500.0;
constexpr double recordedAnswerGoalMicroseconds = 1000.0;
constexpr int repetitions = 9;
constexpr int exposeTimeoutMs = 5000;
constexpr int exposePollMs = 10;
constexpr int ticksBeforeAnswer = 10; // 2 s at the slowest pace

// Counts the paint events the window receives.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The drill's window, shown, with its intro's timer stopped.
class ShownWindow {
public:
    ShownWindow() {
        form.create();
        runtime.show(form);
        form.timMove.setEnabled(false);
        runtime.window()->installEventFilter(&paintCounter);
        // The platform exposes the window through the event loop; until then nothing paints.
        QElapsedTimer waited;
        waited.start();
        while (paintCounter.paints == 0 && waited.elapsed() < exposeTimeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, exposePollMs);
        // A question is open from the start, so the first answer is judged against it.
        openQuestion();
    }

    // Delivers the window's pending update requests, so what the last step invalidated is painted
    // as the event loop would paint it.
    void paintChanges() { QCoreApplication::sendPostedEvents(); }

    void openQuestion() {
        form.timSpeedTimer(&form.timSpeed);
        paintChanges();
    }
    // Some countdown ticks, as a question runs before it is answered.
    void countDown() {
        for (int tick = 0; tick < ticksBeforeAnswer; ++tick)
            form.timClickTimer(&form.timClick);
        paintChanges();
    }
    void answerRight() {
        form.typeCharacter(form.c);
        paintChanges();
    }
    // Keeps the score low, away from milestones and graduation.
    void resetScore() { setCaptionNumber(form.txtScore, 0); }

    qtui::QtRuntime runtime;
    TForm1 form{runtime};
    PaintCounter paintCounter;
};

ShownWindow* window = nullptr;

// Skips the benchmark when the step it times painted nothing: the figure would leave out the
// repaint it is meant to include.
void requirePainting(benchmark::State& state, int paintsBefore) {
    if (window->paintCounter.paints == paintsBefore)
        state.SkipWithError("the window painted nothing");
}

// The histories the recorded answers go into: a new one, and a copy of a year of drilling.
DrillRecorder* emptyHistory = nullptr;
DrillRecorder* yearHistory = nullptr;

void typedAnswerRecordedBy(benchmark::State& state, DrillRecorder& recorder) {
    window->form.setRecorder(recorder);
    const int paintsBefore = window->paintCounter.paints;
    for (auto _ : state) {
        state.PauseTiming();
        window->resetScore();
        window->openQuestion();
        window->countDown();
        state.ResumeTiming();
        window->answerRight();
    }
    requirePainting(state, paintsBefore);
    window->form.setRecorder(nullDrillRecorder());
}

void TypedAnswer(benchmark::State& state) {
    typedAnswerRecordedBy(state, nullDrillRecorder());
}

void TypedAnswerRecorded(benchmark::State& state) {
    typedAnswerRecordedBy(state, *emptyHistory);
}

void TypedAnswerRecordedOnAYear(benchmark::State& state) {
    typedAnswerRecordedBy(state, *yearHistory);
}

void NextQuestion(benchmark::State& state) {
    const int paintsBefore = window->paintCounter.paints;
    for (auto _ : state) {
        state.PauseTiming();
        window->resetScore();
        window->countDown();
        window->answerRight();
        state.ResumeTiming();
        window->openQuestion();
    }
    requirePainting(state, paintsBefore);
}

void CountdownTick(benchmark::State& state) {
    window->openQuestion();
    const int paintsBefore = window->paintCounter.paints;
    for (auto _ : state) {
        state.PauseTiming();
        if (captionNumber(window->form.txtConst) <= 2)
            window->form.txtConst.setCaption(u"99");
        state.ResumeTiming();
        window->form.timClickTimer(&window->form.timClick);
        window->paintChanges();
    }
    requirePainting(state, paintsBefore);
}

struct EventBenchmark {
    const char* name;
    void (*function)(benchmark::State&);
    const char* figure;
    // Under this; the countdown tick has no goal of its own: it explains the pace.
    std::optional<double> goalMicroseconds;
};

const std::array<EventBenchmark, 5> eventBenchmarks{{
    {"TypedAnswer", TypedAnswer, "Typed answer: Edit1KeyPress through judging, with its repaint",
     typedAnswerGoalMicroseconds},
    {"TypedAnswerRecorded", TypedAnswerRecorded,
     "Typed answer recorded into a new history (the answer committed)",
     recordedAnswerGoalMicroseconds},
    {"TypedAnswerRecordedOnAYear", TypedAnswerRecordedOnAYear,
     "Typed answer recorded into a year-long history (1.5 M questions)",
     recordedAnswerGoalMicroseconds},
    {"NextQuestion", NextQuestion,
     "Next question: timSpeedTimer with restore, flood fill and repaint",
     nextQuestionGoalMicroseconds},
    {"CountdownTick", CountdownTick, "Countdown tick: timClickTimer with its repaint",
     std::nullopt},
}};

struct Median {
    double realMicroseconds;
    double processorMicroseconds; // all of the program's threads
};

// Shows Google Benchmark's own report on standard error and keeps each benchmark's median.
class MedianReporter final : public benchmark::ConsoleReporter {
public:
    std::map<std::string, Median> medians;
    std::map<std::string, std::string> errors;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.error_occurred)
                errors[name] = run.error_message;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
    }
};

void registerBenchmarks() {
    for (const EventBenchmark& event : eventBenchmarks)
        benchmark::RegisterBenchmark(event.name, event.function)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true);
}

void report(const MedianReporter& reporter) {
    for (const EventBenchmark& event : eventBenchmarks) {
        const auto median = reporter.medians.find(event.name);
        const bool ran = median != reporter.medians.end();
        std::string value = "did not run";
        if (const auto error = reporter.errors.find(event.name); error != reporter.errors.end())
            value = "failed: " + error->second;
        else if (ran)
            value = bench::fixed(median->second.realMicroseconds, 0) + " µs (" +
                    bench::fixed(median->second.processorMicroseconds, 0) +
                    " µs of processor; median of " + std::to_string(repetitions) + " runs)";
        const std::optional<double> goal = event.goalMicroseconds;
        bench::printRow({event.figure, value,
                         goal ? "≤ " + bench::fixed(*goal, 0) + " µs" : "none (explains the pace)",
                         ran && (!goal || median->second.realMicroseconds <= *goal)});
    }
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    ShownWindow shown;
    window = &shown;
    scratch::TemporaryFolder folder;
    bench::writeYearHistory(folder / "year.sqlite");
    history::HistoryRecorder recordedEmpty(folder / "empty.sqlite", tellUser);
    history::HistoryRecorder recordedYear(folder / "year.sqlite", tellUser);
    recordedEmpty.open();
    recordedYear.open();
    HistoryDrillRecorder drillRecordedEmpty(recordedEmpty);
    HistoryDrillRecorder drillRecordedYear(recordedYear);
    emptyHistory = &drillRecordedEmpty;
    yearHistory = &drillRecordedYear;

    registerBenchmarks();
    MedianReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    report(reporter);
    emptyHistory = nullptr;
    yearHistory = nullptr;
    window = nullptr;
    return EXIT_SUCCESS;
}
