// Countdown pace: the real window on the Qt runtime (offscreen platform) runs unanswered questions
// at the slowest and at the fastest pace; each question's length is compared with 98 ticks of
// its interval.
#include "app/form1.h"
#include "app/history_drill_recorder.h"
#include "app/tell_user.h"
#include "bench/pace_probe.h"
#include "bench/result_table.h"
#include "bench/statistics.h"
#include "tools/temporary_folder/temporary_folder.h"
#include "ui/qt/qt_runtime.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int ticksPerQuestion = 98; // "99" down to "1"
constexpr double paceGoal = 1.005;
constexpr int defaultQuestions = 5;
constexpr int introAndFirstWaitMs = 3000; // the intro scroll, then 2000 ms to the first question

struct Pace {
    const char* level;
    long long score; // set before each question, so every question runs at this level
    int interval;    // ms per tick the level sets
    std::vector<double> ratios;
};

int questionsFromArguments(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--questions") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return defaultQuestions;
}

// Enough for the intro, the first question and every timed one, twice over.
int timeoutMilliseconds(const std::vector<Pace>& paces, int questions) {
    int total = introAndFirstWaitMs;
    for (const Pace& pace : paces)
        total += (questions + 1) * ticksPerQuestion * pace.interval;
    return 2 * total;
}

void report(const Pace& pace, int questions) {
    const double ratio = bench::median(pace.ratios);
    const bool complete = static_cast<int>(pace.ratios.size()) == questions;
    bench::printRow({"Countdown pace at " + std::to_string(pace.interval) + " ms/tick (level " +
                         pace.level + "): question length / (98 × interval)",
                     complete ? bench::fixed(ratio, 4) + " (median of " +
                                    std::to_string(questions) + " questions)"
                              : "incomplete: " + std::to_string(pace.ratios.size()) + " of " +
                                    std::to_string(questions) + " questions",
                     "≤ " + bench::fixed(paceGoal, 3), complete && ratio <= paceGoal});
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int questions = questionsFromArguments(argc, argv);
    QApplication application(argc, argv);
    qtui::QtRuntime runtime;
    // Every question runs out and is recorded, as in the program, into a new history.
    scratch::TemporaryFolder dataFolder;
    history::HistoryRecorder recorder(dataFolder / history::historyFileName, tellUser);
    HistoryDrillRecorder drillRecorder(recorder);
    TForm1 form(runtime);
    form.setRecorder(drillRecorder);

    std::vector<Pace> paces{{"0", 0, 200, {}}, {"41", 41000, 60, {}}};
    std::size_t current = 0;
    // Once every pace is done, the questions that still open before the loop ends run at the last.
    const auto pace = [&]() -> Pace& { return paces[std::min(current, paces.size() - 1)]; };
    bench::PaceProbe probe(
        form, [&] { return pace().score; },
        [&](const bench::QuestionTiming& timing) {
            const double ratio = timing.lengthMs / (ticksPerQuestion * timing.interval);
            std::fprintf(stderr,
                         "%3d ms/tick: %8.1f ms, ratio %.4f; per tick %.0f us late, %.0f us in "
                         "the handler\n",
                         timing.interval, timing.lengthMs, ratio, timing.meanLateUs,
                         timing.meanTickUs);
            if (current == paces.size() || timing.interval != pace().interval)
                return;
            pace().ratios.push_back(ratio);
            if (static_cast<int>(pace().ratios.size()) == questions && ++current == paces.size())
                QCoreApplication::quit();
        });

    form.create();
    runtime.show(form);
    recorder.open();
    QTimer::singleShot(timeoutMilliseconds(paces, questions), &application,
                       &QCoreApplication::quit);
    QApplication::exec();

    for (const Pace& pace : paces)
        report(pace, questions);
    return EXIT_SUCCESS;
}
