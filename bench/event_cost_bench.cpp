// Cost of one event of the drill on the real Qt runtime (offscreen platform): the handler and the
// painting of what it changed, by the window's own paint events. The event loop does not run
// while a step is timed, so no timer fires in it: the radical drill's steps are driven by hand,
// and the characters drill's questions are opened by its own timers in the event loop between
// the timed letters.
#include "app/history_drill_recorder.h"
#include "app/tell_user.h"
#include "app/typing_text_reading.h"
#include "bench/drill_steps.h"
#include "bench/history/year_history.h"
#include "bench/result_table.h"
#include "character_drill/character_drill_form.h"
#include "drill/form1.h"
#include "tools/temporary_folder/temporary_folder.h"
#include "typing_drill/typing_form.h"
#include "ui/qt/form_renderer.h"
#include "ui/qt/form_widget.h"
#include "ui/qt/qt_runtime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr double typedAnswerGoalMicroseconds = 250.0;
constexpr double nextQuestionGoalMicroseconds = 500.0;
constexpr double recordedAnswerGoalMicroseconds = 1000.0;
constexpr int repetitions = 9;
constexpr int exposeTimeoutMs = 5000;
constexpr int exposePollMs = 10;
// Each of the characters drill's steps waits for a question of its own between the timed
// letters: a fixed count keeps a repetition within seconds.
constexpr int charactersIterations = 200;
// The typing window's text: this many characters, a line of prose again and again; a letter
// and a commit are timed this many times, and the text laid out as often.
constexpr std::size_t typingTextLength = 100'000;
constexpr int typingIterations = 2000;
constexpr int layoutIterations = 10;
constexpr double chosenCandidateGoalMicroseconds = 100.0;
constexpr double textLaidOutGoalMicroseconds = 100'000.0;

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

bool processEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, exposePollMs);
    return done();
}

// Delivers the window's pending update requests, so what the last step invalidated is painted as
// the event loop would paint it.
const bench::EventPump qtPump{.paintChanges = [] { QCoreApplication::sendPostedEvents(); },
                              .runUntil = processEventsUntil};

// A drill's window, shown and exposed, the paint events it receives counted.
template <class DrillForm> class ShownForm {
public:
    // quieten stops, before the window is exposed, what would otherwise run by itself.
    // The form is made of the runtime and the arguments after quieten.
    template <class... Arguments>
    explicit ShownForm(const std::function<void(DrillForm&)>& quieten = {},
                       Arguments&&... arguments)
        : form(runtime, std::forward<Arguments>(arguments)...) {
        form.create();
        runtime.show(form);
        if (quieten)
            quieten(form);
        runtime.window()->installEventFilter(&paintCounter);
        // The platform exposes the window through the event loop; until then nothing paints.
        processEventsUntil([this] { return paintCounter.paints > 0; }, exposeTimeoutMs);
    }

    qtui::QtRuntime runtime;
    DrillForm form;
    PaintCounter paintCounter;
};

// The radical drill's window, with its intro's timer stopped.
class ShownWindow : public ShownForm<TForm1> {
public:
    ShownWindow() : ShownForm([](TForm1& form) { form.timMove.setEnabled(false); }) {}

    bench::RadicalDrillSteps steps{form, qtPump};
};

// The characters drill's window, typed into letter by letter.
class ShownCharacterWindow : public ShownForm<CharacterDrillForm> {
public:
    bench::CharacterDrillSteps steps{form, qtPump};
};

// A text of typingTextLength characters: the same line of prose, each line ended.
std::u32string typingText() {
    const std::u32string line = U"倉頡輸入法以字形取碼，每個字最多五碼，學會了拆字就能打得快。\n";
    std::u32string text;
    while (text.size() + line.size() <= typingTextLength)
        text += line;
    text.append(typingTextLength - text.size(), U'碼');
    return text;
}

// The typing window on that text: 倉 (oiar) is its first character.
class ShownTypingWindow : public ShownForm<TypingForm> {
public:
    ShownTypingWindow() : ShownForm({}, typingText()) {}

    void type(std::u16string_view keys) {
        for (const char16_t key : keys)
            form.typeCharacter(key);
        qtPump.paintChanges();
    }
    // The first letters of the character to type's first code typed, all but the last.
    std::u16string codeToType() const {
        const auto& run = form.run();
        const auto codes = typing::codesOf(run.characters()[run.current()].expected, run.style());
        return {codes.front().begin(), codes.front().end()};
    }
};

// One window at a time: the radical drill's timers would otherwise run in the event loop that
// opens the characters drill's questions. Each is made when a benchmark first needs it.
std::optional<ShownWindow> radicalWindow;
std::optional<ShownCharacterWindow> characterWindow;
std::optional<ShownTypingWindow> typingWindow;

ShownWindow& radicalDrill() {
    characterWindow.reset();
    typingWindow.reset();
    if (!radicalWindow)
        radicalWindow.emplace();
    return *radicalWindow;
}

ShownCharacterWindow& charactersDrill() {
    radicalWindow.reset();
    typingWindow.reset();
    if (!characterWindow)
        characterWindow.emplace();
    return *characterWindow;
}

// Skips the benchmark when the step it times painted nothing: the figure would leave out the
// repaint it is meant to include.
void requirePainting(benchmark::State& state, const PaintCounter& counter, int paintsBefore) {
    if (counter.paints == paintsBefore)
        state.SkipWithError("the window painted nothing");
}

// The histories the recorded answers go into: a new one, and a copy of a year of drilling.
DrillRecorder* emptyHistory = nullptr;
DrillRecorder* yearHistory = nullptr;

void typedAnswerRecordedBy(benchmark::State& state, DrillRecorder& recorder) {
    ShownWindow& window = radicalDrill();
    window.form.setRecorder(recorder);
    const int paintsBefore = window.paintCounter.paints;
    for (auto _ : state) {
        state.PauseTiming();
        window.steps.resetScore();
        window.steps.openQuestion();
        window.steps.countDown();
        state.ResumeTiming();
        window.steps.answerRight();
    }
    requirePainting(state, window.paintCounter, paintsBefore);
    window.form.setRecorder(nullDrillRecorder());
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
    ShownWindow& window = radicalDrill();
    const int paintsBefore = window.paintCounter.paints;
    for (auto _ : state) {
        state.PauseTiming();
        window.steps.resetScore();
        window.steps.countDown();
        window.steps.answerRight();
        state.ResumeTiming();
        window.steps.openQuestion();
    }
    requirePainting(state, window.paintCounter, paintsBefore);
}

void CountdownTick(benchmark::State& state) {
    ShownWindow& window = radicalDrill();
    window.steps.openQuestion();
    const int paintsBefore = window.paintCounter.paints;
    for (auto _ : state) {
        state.PauseTiming();
        window.steps.keepCountingDown();
        state.ResumeTiming();
        window.steps.tick();
    }
    requirePainting(state, window.paintCounter, paintsBefore);
}

// One letter timed a question, typed into a question that openQuestion opened untimed; every
// timed letter must paint.
void typedLetter(benchmark::State& state,
                 const std::function<bool(bench::CharacterDrillSteps&)>& openQuestion) {
    ShownCharacterWindow& window = charactersDrill();
    bool everyLetterPainted = true;
    for (auto _ : state) {
        state.PauseTiming();
        const bool opened = openQuestion(window.steps);
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("no question opened");
            break;
        }
        const int paintsBefore = window.paintCounter.paints;
        window.steps.typeNextLetter();
        everyLetterPainted = everyLetterPainted && window.paintCounter.paints > paintsBefore;
    }
    if (!everyLetterPainted)
        state.SkipWithError("a typed letter painted nothing");
}

// A right letter of the characters drill's code, not its last: its radical shown in its slot.
void CharacterLetter(benchmark::State& state) {
    typedLetter(state, [](bench::CharacterDrillSteps& steps) { return steps.openQuestionOf(2); });
}

// The last letter of the code: its slot, the tick, the score and the message, and the answer
// told to the chooser and to the recorder (which records nothing here).
void CharacterCodeTyped(benchmark::State& state) {
    typedLetter(state, [](bench::CharacterDrillSteps& steps) {
        return steps.openQuestionBeforeItsLastLetter();
    });
}

ShownTypingWindow& typingDrill() {
    radicalWindow.reset();
    characterWindow.reset();
    if (!typingWindow)
        typingWindow.emplace();
    return *typingWindow;
}

// The typing window: the last letter of the next character's code typed, with its radicals and
// its candidate row repainted; or the candidate chosen, the text, the code, the row and the bar
// repainted. Each painted.
void typingStep(benchmark::State& state, bool choose) {
    ShownTypingWindow& window = typingDrill();
    bool everyStepPainted = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::u16string code = window.codeToType();
        const char16_t last = code.back();
        code.pop_back();
        window.type(choose ? code + last : code);
        const int paintsBefore = window.paintCounter.paints;
        state.ResumeTiming();
        window.type(choose ? std::u16string(1, u' ') : std::u16string(1, last));
        everyStepPainted = everyStepPainted && window.paintCounter.paints > paintsBefore;
        state.PauseTiming();
        if (!choose)
            window.type(u" ");
        state.ResumeTiming();
    }
    if (!everyStepPainted)
        state.SkipWithError("a step painted nothing");
}

void TypingLetter(benchmark::State& state) {
    typingStep(state, false);
}

void TypingCandidateChosen(benchmark::State& state) {
    typingStep(state, true);
}

// A file of typingTextLength characters read as the program reads it, the window made on it
// and its first frame painted.
void TypingTextLaidOut(benchmark::State& state) {
    const scratch::TemporaryFolder folder;
    const std::filesystem::path file = folder / "text.txt";
    {
        const std::u32string text = typingText();
        std::ofstream out(file, std::ios::binary);
        for (const char32_t character : text) {
            // Every character of the text lies in the Basic Multilingual Plane.
            if (character < 0x80) {
                out.put(static_cast<char>(character));
            } else {
                out.put(static_cast<char>(0xE0 | (character >> 12)));
                out.put(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
                out.put(static_cast<char>(0x80 | (character & 0x3F)));
            }
        }
    }
    qtui::QtRuntime runtime;
    for (auto _ : state) {
        auto text = typingTextOf({.file = file}, 0);
        if (!text || text->size() != typingTextLength) {
            state.SkipWithError("the text was not read whole");
            break;
        }
        TypingForm form(runtime, std::move(*text));
        form.create();
        benchmark::DoNotOptimize(qtui::renderForm(form));
    }
}

struct EventBenchmark {
    const char* name;
    void (*function)(benchmark::State&);
    const char* figure;
    // Under this; the countdown tick has no goal of its own: it explains the pace.
    std::optional<double> goalMicroseconds;
    // Google Benchmark's own count when none.
    std::optional<int> iterations = std::nullopt;
};

const std::array<EventBenchmark, 10> eventBenchmarks{{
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
    {"CharacterLetter", CharacterLetter,
     "Characters drill: a right letter typed, through judging to its radical repainted in its slot",
     typedAnswerGoalMicroseconds, charactersIterations},
    {"CharacterCodeTyped", CharacterCodeTyped,
     "Characters drill: the code's last letter typed, with the tick, the score and the chooser "
     "told",
     typedAnswerGoalMicroseconds, charactersIterations},
    {"TypingLetter", TypingLetter,
     "Typing window: a letter typed, through the candidates to the code and the row repainted",
     typedAnswerGoalMicroseconds, typingIterations},
    {"TypingCandidateChosen", TypingCandidateChosen,
     "Typing window: a candidate chosen, judged, the text, the row and the bar repainted",
     chosenCandidateGoalMicroseconds, typingIterations},
    {"TypingTextLaidOut", TypingTextLaidOut,
     "Typing window: a file of 100,000 characters read, laid out and its first frame painted",
     textLaidOutGoalMicroseconds, layoutIterations},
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
    for (const EventBenchmark& event : eventBenchmarks) {
        benchmark::internal::Benchmark* registered =
            benchmark::RegisterBenchmark(event.name, event.function)
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime()
                ->Repetitions(repetitions)
                ->ReportAggregatesOnly(true);
        if (event.iterations)
            registered->Iterations(*event.iterations);
    }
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
    scratch::TemporaryFolder folder;
    bench::writeYearHistory(folder / "year.sqlite");
    history::HistoryRecorder recordedEmpty(folder / "empty.sqlite", tellUser);
    history::HistoryRecorder recordedYear(folder / "year.sqlite", tellUser);
    recordedEmpty.open();
    recordedYear.open();
    // Their openings, on threads of their own, are over before the first answer is timed, as in
    // the drill.
    if (!recordedEmpty.recording() || !recordedYear.recording())
        return EXIT_FAILURE;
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
    radicalWindow.reset();
    characterWindow.reset();
    typingWindow.reset();
    return EXIT_SUCCESS;
}
