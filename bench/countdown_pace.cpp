#include "bench/countdown_pace.h"

#include "bench/result_table.h"
#include "bench/statistics.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace bench {

namespace {

constexpr int ticksPerQuestion = 98; // "99" down to "1"
constexpr double paceGoal = 1.005;
constexpr int defaultQuestions = 5;
constexpr int introAndFirstWaitMs = 3000; // the intro scroll, then 2000 ms to the first question

} // namespace

CountdownPace::CountdownPace(TForm1& form, int questions, std::function<void()> quit)
    : questions_(questions),
      quit_(std::move(quit)), paces_{{"0", 0, 200, {}}, {"41", 41000, 60, {}}},
      probe_(
          form, [this] { return current().score; },
          [this](const QuestionTiming& timing) { questionDone(timing); }) {}

// Once every pace is done, the questions that still open before the loop ends run at the last.
CountdownPace::Pace& CountdownPace::current() {
    return paces_[std::min(done_, paces_.size() - 1)];
}

void CountdownPace::questionDone(const QuestionTiming& timing) {
    const double ratio = timing.lengthMs / (ticksPerQuestion * timing.interval);
    std::fprintf(stderr,
                 "%3d ms/tick: %8.1f ms, ratio %.4f; per tick %.0f us late, %.0f us in the "
                 "handler\n",
                 timing.interval, timing.lengthMs, ratio, timing.meanLateUs, timing.meanTickUs);
    if (done_ == paces_.size() || timing.interval != current().interval)
        return;
    current().ratios.push_back(ratio);
    if (static_cast<int>(current().ratios.size()) == questions_ && ++done_ == paces_.size())
        quit_();
}

int CountdownPace::timeoutMilliseconds() const {
    int total = introAndFirstWaitMs;
    for (const Pace& pace : paces_)
        total += (questions_ + 1) * ticksPerQuestion * pace.interval;
    return 2 * total;
}

void CountdownPace::report(const char* platform) const {
    for (const Pace& pace : paces_) {
        const double ratio = median(pace.ratios);
        const bool complete = static_cast<int>(pace.ratios.size()) == questions_;
        printRow({std::string(platform) + "Countdown pace at " + std::to_string(pace.interval) +
                      " ms/tick (level " + pace.level + "): question length / (98 × interval)",
                  complete ? fixed(ratio, 4) + " (median of " + std::to_string(questions_) +
                                 " questions)"
                           : "incomplete: " + std::to_string(pace.ratios.size()) + " of " +
                                 std::to_string(questions_) + " questions",
                  "≤ " + fixed(paceGoal, 3), complete && ratio <= paceGoal});
    }
}

int questionsFromArguments(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--questions") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return defaultQuestions;
}

} // namespace bench
