// How often the Qt runtime re-arms its timerfd while a question counts down at the fastest pace:
// the drill's window with its score held at level 41 (held_level_window, offscreen) runs under
// strace, which logs every timerfd_settime, every read of the timerfd (one a wake-up) and the
// window's own line at the end of each question. Between two such lines lie one question cycle
// and 98 countdown ticks.
//
//     timer_rearm_bench [--questions N] [--earlier HELD_LEVEL_WINDOW]
//
// --earlier measures another build's held_level_window in the same run, for a before-and-after.
#include "bench/result_table.h"
#include "bench/statistics.h"
#include "tools/screen_driver/child_process.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int ticksPerQuestion = 98; // "99" down to "1"
constexpr int defaultQuestions = 3;
constexpr const char* fastestPaceScore = "41000";
// The intro, the wait for the first question and that first, untimed question (its first tick
// comes after the interval set before it); then about 6 s a question at 60 ms a tick, and room
// for the slower pace under strace.
constexpr int secondsBeforeTheFirstTimedQuestion = 9;
constexpr int secondsPerQuestion = 6;
constexpr int spareSeconds = 5;
constexpr auto exitGrace = 15s;
constexpr double goalPerWakeUp = 1.0;

struct Question {
    int calls = 0;
    int wakeUps = 0;
};

struct Options {
    int questions = defaultQuestions;
    std::optional<std::string> earlier;
};

Options optionsFromArguments(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--questions") == 0)
            options.questions = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--earlier") == 0)
            options.earlier = argv[++i];
    }
    return options;
}

// The counts between each two ends of a question in strace's log. The timerfd is the descriptor
// the first timerfd_settime names.
std::vector<Question> questionsInTrace(const std::filesystem::path& trace) {
    static const std::regex setTime(R"((?:^|\s)timerfd_settime\((\d+),)");
    static const std::regex anyRead(R"((?:^|\s)read\((\d+),)");
    static const std::regex questionEnd(R"((?:^|\s)write\(2, "\d+ ms/tick: question)");
    std::ifstream lines(trace);
    std::optional<std::string> timerfd;
    std::optional<Question> current;
    std::vector<Question> questions;
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, match, setTime)) {
            timerfd = timerfd.value_or(match[1].str());
            if (current)
                ++current->calls;
        } else if (std::regex_search(line, match, anyRead)) {
            if (current && match[1].str() == timerfd)
                ++current->wakeUps;
        } else if (std::regex_search(line, questionEnd)) {
            if (current)
                questions.push_back(*current);
            current = Question{};
        }
    }
    return questions;
}

std::vector<Question> traceQuestions(const std::string& heldLevelWindow, int questions,
                                     const scratch::TemporaryFolder& folder) {
    const std::filesystem::path trace = folder / "strace.log";
    const int seconds =
        secondsBeforeTheFirstTimedQuestion + (questions + 1) * secondsPerQuestion + spareSeconds;
    screen_driver::ChildProcess strace(
        "strace",
        {"-f", "--seccomp-bpf", "-o", trace.string(), "-e", "trace=timerfd_settime,read,write",
         "timeout", std::to_string(seconds), heldLevelWindow, fastestPaceScore},
        {{"QT_QPA_PLATFORM", "offscreen"}, {"QT_IM_MODULE", std::nullopt}});
    if (!strace.waitForExit(std::chrono::seconds(seconds) + exitGrace))
        throw std::runtime_error("strace of " + heldLevelWindow + " did not end");
    std::vector<Question> found = questionsInTrace(trace);
    if (static_cast<int>(found.size()) < questions)
        throw std::runtime_error("strace of " + heldLevelWindow + " logged " +
                                 std::to_string(found.size()) + " whole questions of " +
                                 std::to_string(questions));
    found.resize(questions);
    return found;
}

void report(const std::string& prefix, const std::vector<Question>& questions) {
    std::vector<double> perTick, perWakeUp, calls, wakeUps;
    for (const Question& question : questions) {
        std::fprintf(stderr, "%squestion: %d timerfd_settime, %d wake-ups, %d ticks\n",
                     prefix.c_str(), question.calls, question.wakeUps, ticksPerQuestion);
        perTick.push_back(static_cast<double>(question.calls) / ticksPerQuestion);
        perWakeUp.push_back(static_cast<double>(question.calls) / std::max(question.wakeUps, 1));
        calls.push_back(question.calls);
        wakeUps.push_back(question.wakeUps);
    }
    const double perWakeUpMedian = bench::median(perWakeUp);
    bench::printRow({prefix + "Platform timer re-arms (timerfd_settime) at 60 ms a tick (level 41)",
                     bench::fixed(bench::median(perTick), 2) + " a countdown tick, " +
                         bench::fixed(perWakeUpMedian, 2) + " a wake-up (median of " +
                         std::to_string(questions.size()) +
                         " questions: " + bench::fixed(bench::median(calls), 0) + " calls, " +
                         bench::fixed(bench::median(wakeUps), 0) + " wake-ups, " +
                         std::to_string(ticksPerQuestion) + " ticks)",
                     "≤ " + bench::fixed(goalPerWakeUp, 0) + " a wake-up",
                     perWakeUpMedian <= goalPerWakeUp});
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = optionsFromArguments(argc, argv);
    try {
        scratch::TemporaryFolder folder;
        report("", traceQuestions(HELD_LEVEL_PROGRAM, options.questions, folder));
        if (options.earlier)
            report("earlier: ", traceQuestions(*options.earlier, options.questions, folder));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "timer_rearm_bench: %s\n", error.what());
        bench::printRow({"Platform timer re-arms (timerfd_settime) at 60 ms a tick",
                         std::string("failed: ") + error.what(), "", false});
        return EXIT_FAILURE;
    }
}
