// Start-up time, resident memory and processor use of the drill's real window on a virtual X
// server of its own (Xvfb), against a bare Qt window with one label started the same way in the
// same run. Each run starts both programs one after the other; the drill also counts down a
// question for the processor figure.
#include "bench/first_frame.h"
#include "bench/process_usage.h"
#include "bench/result_table.h"
#include "bench/statistics.h"
#include "tools/screen_driver/child_process.h"
#include "tools/screen_driver/virtual_display.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto startTimeout = 20s;
constexpr auto terminateGrace = 2s;
constexpr auto residentAfterStart = 5s;
// From the first frame: the intro (41 ticks of 20 ms) and the 2000 ms wait are over, so a question
// counts down throughout the window (an unanswered one is followed at once by the next).
constexpr auto processorWindowFromFrame = 4s;
constexpr auto processorWindow = 20s;
constexpr int defaultRuns = 5;

constexpr double startupGoal = 1.2;
constexpr double memoryGoal = 1.1;
constexpr double processorGoalPercent = 1.0;

constexpr screen_driver::Rgb white = screen_driver::rgb("#FFFFFF");
constexpr screen_driver::Rgb fuchsia = screen_driver::rgb("#FF00FF");

struct Program {
    std::string path;
    bench::FrameSign sign;
    bool countsDown;
};

// The drill: its white client area, and the power "99" in fuchsia at the top right.
Program drill() {
    return {KESTROVA_PROGRAM,
            {"Velquist   Tarnwick", {140, 20}, white, {655, 5, 26, 27}, fuchsia},
            true};
}

// The bare window (bench/bare_window.cpp): white, its label in fuchsia at the top left.
Program bareWindow() {
    return {
        BARE_WINDOW_PROGRAM, {"Bare window", {300, 300}, white, {10, 10, 120, 30}, fuchsia}, false};
}

struct Run {
    double startupMs = 0;
    double residentKib = 0;
    double processorPercent = 0;
};

screen_driver::ChildProcess::EnvironmentChanges environmentFor(const std::string& display) {
    return {{"DISPLAY", display},
            {"QT_QPA_PLATFORM", "xcb"},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"QT_IM_MODULE", std::nullopt}};
}

double secondsBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

template <class Value> Value required(std::optional<Value> value, const char* what) {
    if (!value)
        throw std::runtime_error(std::string("could not read ") + what);
    return *value;
}

// Starts the program and measures it; a warm-up run stops at its first frame.
Run runOnce(const Program& program, const std::string& display, screen_driver::XConnection& x,
            bool warmUp) {
    Run run;
    const auto started = SteadyClock::now();
    screen_driver::ChildProcess child(program.path, {}, environmentFor(display));
    const auto frame =
        bench::waitForFirstFrame(x, program.sign, startTimeout, [&] { return child.hasExited(); });
    if (!frame)
        throw std::runtime_error(program.path + " showed no painted frame");
    run.startupMs = 1000.0 * secondsBetween(started, *frame);
    if (warmUp)
        return run;

    std::this_thread::sleep_until(started + residentAfterStart);
    run.residentKib =
        static_cast<double>(required(bench::residentKibibytes(child.pid()), "the resident memory"));

    if (program.countsDown) {
        std::this_thread::sleep_until(*frame + processorWindowFromFrame);
        const double before = required(bench::processorSeconds(child.pid()), "the processor time");
        const auto from = SteadyClock::now();
        std::this_thread::sleep_until(from + processorWindow);
        const double after = required(bench::processorSeconds(child.pid()), "the processor time");
        run.processorPercent = 100.0 * (after - before) / secondsBetween(from, SteadyClock::now());
    }
    child.terminate(terminateGrace);
    return run;
}

int runsFromArguments(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return defaultRuns;
}

std::string medians(const std::vector<double>& drillValues, const std::vector<double>& bareValues,
                    double scale, const char* unit) {
    return bench::fixed(bench::median(drillValues) / scale, 1) + " " + unit + " against " +
           bench::fixed(bench::median(bareValues) / scale, 1) + " " + unit;
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = runsFromArguments(argc, argv);
    try {
        // The drill opens its history after the first frame: a new one in a folder of the
        // run's, not the user's.
        scratch::TemporaryFolder dataFolder;
        setenv("XDG_DATA_HOME", dataFolder.path().c_str(), 1);
        screen_driver::VirtualDisplay display;
        screen_driver::XConnection x(display.name());
        const Program programs[] = {drill(), bareWindow()};
        for (const Program& program : programs)
            runOnce(program, display.name(), x, true);

        std::vector<double> startupRatios, memoryRatios, processor;
        std::vector<double> drillStartup, bareStartup, drillResident, bareResident;
        for (int i = 0; i < runs; ++i) {
            // Alternating which starts first, so a drift of the machine weighs on both alike.
            const bool drillFirst = i % 2 == 0;
            Run drillRun, bareRun;
            for (int turn = 0; turn < 2; ++turn) {
                if ((turn == 0) == drillFirst)
                    drillRun = runOnce(programs[0], display.name(), x, false);
                else
                    bareRun = runOnce(programs[1], display.name(), x, false);
            }
            std::fprintf(stderr,
                         "run %d: start-up %.0f ms / %.0f ms, resident %.0f KiB / %.0f KiB, "
                         "processor %.2f %%\n",
                         i + 1, drillRun.startupMs, bareRun.startupMs, drillRun.residentKib,
                         bareRun.residentKib, drillRun.processorPercent);
            startupRatios.push_back(drillRun.startupMs / bareRun.startupMs);
            memoryRatios.push_back(drillRun.residentKib / bareRun.residentKib);
            processor.push_back(drillRun.processorPercent);
            drillStartup.push_back(drillRun.startupMs);
            bareStartup.push_back(bareRun.startupMs);
            drillResident.push_back(drillRun.residentKib);
            bareResident.push_back(bareRun.residentKib);
        }

        const std::string ofRuns = " (median of " + std::to_string(runs) + " runs)";
        const double startup = bench::median(startupRatios);
        bench::printRow({"Start-up, exec to first painted frame: drill / bare window",
                         bench::fixed(startup, 2) + ofRuns + "; " +
                             medians(drillStartup, bareStartup, 1.0, "ms"),
                         "≤ " + bench::fixed(startupGoal, 1), startup <= startupGoal});
        const double memory = bench::median(memoryRatios);
        bench::printRow({"Resident memory 5 s after start: drill / bare window",
                         bench::fixed(memory, 2) + ofRuns + "; " +
                             medians(drillResident, bareResident, 1024.0, "MiB"),
                         "≤ " + bench::fixed(memoryGoal, 1), memory <= memoryGoal});
        const double percent = bench::median(processor);
        bench::printRow({"Processor over 20 s with a question counting down",
                         bench::fixed(percent, 2) + " % of one core" + ofRuns,
                         "< " + bench::fixed(processorGoalPercent, 0) + " %",
                         percent < processorGoalPercent});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_startup_bench: %s\n", error.what());
        bench::printRow({"Start-up, memory and processor on Xvfb",
                         std::string("failed: ") + error.what(), "", false});
        return EXIT_FAILURE;
    }
}
