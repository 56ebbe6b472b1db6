// Cost of one event of the drills on the Win32 runtime, as event_cost_bench measures it on Qt:
// the handler and the painting of what it changed, by the window's own WM_PAINT. Run under Wine by
// `make bench`, so its figures only approximate what Windows itself would take. The message loop
// does not run while a step is timed, so no timer fires in it; the characters drill's questions
// are opened by its own timers in the message loop between the timed letters.
#include "bench/drill_steps.h"
#include "bench/result_table.h"
#include "bench/statistics.h"
#include "character_drill/character_drill_form.h"
#include "drill/form1.h"
#include "ui/win32/win32_runtime.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double typedAnswerGoalMicroseconds = 250.0;
constexpr double nextQuestionGoalMicroseconds = 500.0;
constexpr int repetitions = 9;
constexpr int radicalIterations = 100;
// Each of the characters drill's letters waits for a question of its own.
constexpr int charactersIterations = 100;
constexpr int exposeTimeoutMs = 5000;
constexpr DWORD pollMs = 10;

using Clock = std::chrono::steady_clock;

// The main window's WM_PAINT messages, counted by a procedure put in front of the window's own.
int paints = 0;
HWND countedWindow = nullptr;
WNDPROC windowProcedure = nullptr;

LRESULT CALLBACK countingProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_PAINT)
        ++paints;
    return CallWindowProcW(windowProcedure, window, message, w, l);
}

BOOL CALLBACK takeFirstWindow(HWND window, LPARAM found) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Counts the paints of the thread's one top-level window, the runtime's main window.
void countPaints() {
    HWND window = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), takeFirstWindow, reinterpret_cast<LPARAM>(&window));
    countedWindow = window;
    windowProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(countingProcedure)));
}

bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done() && Clock::now() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, pollMs, QS_ALLINPUT);
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return done();
}

// Paints what the last step invalidated now, as the message loop would at its next turn.
const bench::EventPump win32Pump{.paintChanges = [] { UpdateWindow(countedWindow); },
                                 .runUntil = runUntil};

// A drill's window on a runtime of its own, shown and painted, its paints counted.
template <class DrillForm> class ShownForm {
public:
    explicit ShownForm(const std::function<void(DrillForm&)>& quieten = {}) {
        form.create();
        runtime.show(form);
        if (quieten)
            quieten(form);
        countPaints();
        paints = 0;
        runUntil([] { return paints > 0; }, exposeTimeoutMs);
    }

    win32ui::Win32Runtime runtime;
    DrillForm form{runtime};
};

// The real time of one step, in microseconds: the mean over a repetition's iterations, the median
// over the repetitions; none when a timed step painted nothing.
std::optional<double> medianMicroseconds(int iterations, const std::function<void()>& untimed,
                                         const std::function<bool()>& timed) {
    std::vector<double> means;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        Clock::duration total{};
        for (int iteration = 0; iteration < iterations; ++iteration) {
            untimed();
            const int paintsBefore = paints;
            const Clock::time_point start = Clock::now();
            if (!timed())
                return std::nullopt;
            total += Clock::now() - start;
            if (paints == paintsBefore)
                return std::nullopt;
        }
        means.push_back(std::chrono::duration<double, std::micro>(total).count() / iterations);
    }
    return bench::median(means);
}

void report(const char* figure, std::optional<double> microseconds, double goal) {
    const std::string value =
        microseconds ? bench::fixed(*microseconds, 0) + " µs (median of " +
                           std::to_string(repetitions) + " runs, under Wine)"
                     : std::string("failed: a step painted nothing or no question opened");
    bench::printRow({figure, value, "≤ " + bench::fixed(goal, 0) + " µs",
                     microseconds && *microseconds <= goal});
}

void radicalDrill() {
    ShownForm<TForm1> window([](TForm1& form) { form.timMove.setEnabled(false); });
    bench::RadicalDrillSteps steps(window.form, win32Pump);
    const auto typedAnswer = medianMicroseconds(
        radicalIterations,
        [&] {
            steps.resetScore();
            steps.openQuestion();
            steps.countDown();
        },
        [&] {
            steps.answerRight();
            return true;
        });
    const auto nextQuestion = medianMicroseconds(
        radicalIterations,
        [&] {
            steps.resetScore();
            steps.countDown();
            steps.answerRight();
        },
        [&] {
            steps.openQuestion();
            return true;
        });
    report("Windows: typed answer, Edit1KeyPress through judging, with its repaint", typedAnswer,
           typedAnswerGoalMicroseconds);
    report("Windows: next question, timSpeedTimer with restore, flood fill and repaint",
           nextQuestion, nextQuestionGoalMicroseconds);
}

void charactersDrill() {
    ShownForm<CharacterDrillForm> window;
    bench::CharacterDrillSteps steps(window.form, win32Pump);
    bool opened = true;
    const auto lastLetter = medianMicroseconds(
        charactersIterations, [&] { opened = steps.openQuestionBeforeItsLastLetter(); },
        [&] {
            if (opened)
                steps.typeNextLetter();
            return opened;
        });
    report("Windows: characters drill, the code's last letter typed, with the tick, the score "
           "and the chooser told",
           lastLetter, typedAnswerGoalMicroseconds);
}

} // namespace

int main() {
    radicalDrill();
    charactersDrill();
    return EXIT_SUCCESS;
}
