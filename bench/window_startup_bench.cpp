// Start-up time, resident memory and processor use of the drill's real window on a virtual X
// server of its own (Xvfb), against two references started the same way in the same run: the
// floor (a bare Qt window with plain labels drawing the texts of the drill's first frame in its
// faces) and the plain bare window with one label. Each run starts the three programs one after
// the other, in an order that turns from run to run; the drill and the floor also open and
// cancel confirmation boxes, and the drill counts down questions for the processor figure, once
// at the slowest pace and once, with its score held at level 41, at the fastest. Then the
// characters drill's first frame (kestrova --characters) against the radical drill's, the two
// started the same way in turns: with the run's new history, and with a year-long one, whose
// character answers the characters drill replays before its first frame.
//
//     window_startup_bench [--runs N] [--earlier DRILL HELD_LEVEL_WINDOW] [--windows-only]
//                          [--windows-program KESTROVA.EXE] [--characters-only]
//
// Where the benchmarks are given the Windows build, kestrova.exe and a bare Win32 window that
// paints the same texts in the same faces are then measured the same way under Wine, on the
// same X server: start-up and resident memory.
//
// --earlier measures another build of the drill (and of held_level_window) in the same runs,
// for a before-and-after of a change. --windows-only measures only the Windows programs, and
// --windows-program another build of kestrova.exe in place of the Windows build's;
// --characters-only measures only the characters drill's first frame against the radical drill's.
#include "bench/confirmation_round.h"
#include "bench/first_frame.h"
#include "bench/history/year_history.h"
#include "bench/process_usage.h"
#include "bench/result_table.h"
#include "bench/statistics.h"
#include "tools/drill_screen/character_screen.h"
#include "tools/drill_screen/progress_session.h"
#include "tools/screen_driver/child_process.h"
#include "tools/screen_driver/virtual_display.h"
#include "tools/screen_driver/window_lookup.h"
#include "tools/screen_driver/wine_program.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto startTimeout = 20s;
constexpr auto terminateGrace = 2s;
constexpr auto boxTimeout = 5s;
constexpr auto residentAfterStart = 5s;
// The first box opens right after that reading; its memory is read once the heap has settled.
constexpr auto residentAfterFirstBox = 7s;
constexpr int laterBoxes = 100;
constexpr auto settleAfterBoxes = 1s;
// From the first frame: the intro (41 ticks of 20 ms) and the 2000 ms wait are over, so a question
// counts down throughout the window (an unanswered one is followed at once by the next).
constexpr auto processorWindowFromFrame = 4s;
constexpr auto processorWindow = 20s;
constexpr int defaultRuns = 5;

constexpr double startupGoal = 1.15;
constexpr double charactersStartupGoal = 1.1;
constexpr double memoryGoal = 1.1;
constexpr double memoryUnderWineGoal = 1.15;
constexpr double growthPerBoxGoalKib = 0.5;
constexpr double processorGoalPercent = 1.0;
constexpr const char* fastestPaceScore = "41000";

constexpr screen_driver::Rgb white = screen_driver::rgb("#FFFFFF");
constexpr screen_driver::Rgb fuchsia = screen_driver::rgb("#FF00FF");
constexpr screen_driver::Rgb blue = screen_driver::rgb("#0000FF");

// The drill's white client area, and the power "99" in fuchsia at the top right; the floor
// draws its "99" there too.
const ui::Point backgroundPoint{140, 20};
const ui::Rect powerArea{655, 5, 26, 27};
// The characters drill's window draws the Cangjie version's name in blue under the time, where
// the radical drill's window has nothing.
const ui::Rect versionNameArea{10, 125, 120, 24};

struct Program {
    const char* name;
    std::string path;
    std::vector<std::string> arguments;
    bench::FrameSign sign;
    bool opensBoxes;
    bool countsDown;
    // The home folder whose history the program keeps; the run's data folder when none.
    std::optional<std::filesystem::path> home = std::nullopt;
};

Program drill(const char* name, std::string path) {
    return {name, std::move(path),
            {},   {"Velquist   Tarnwick", backgroundPoint, white, powerArea, fuchsia},
            true, true};
}

Program floorWindow() {
    return {"floor",     BARE_WINDOW_PROGRAM,
            {"--faces"}, {"Font floor", backgroundPoint, white, powerArea, fuchsia},
            true,        false};
}

// White, its label in fuchsia at the top left.
Program bareWindow() {
    return {"bare", BARE_WINDOW_PROGRAM,
            {},     {"Bare window", {300, 300}, white, {10, 10, 120, 30}, fuchsia},
            false,  false};
}

// The drill's window with its score held at level 41 before every question: 60 ms a tick.
Program drillAtFastestPace(const char* name, std::string path) {
    return {name,
            std::move(path),
            {fastestPaceScore},
            {"Velquist   Tarnwick", backgroundPoint, white, powerArea, fuchsia},
            false,
            true};
}

// The characters drill's window, on the default version (Cangjie 3).
Program charactersDrill(std::optional<std::filesystem::path> home = std::nullopt) {
    return {"characters",
            KESTROVA_PROGRAM,
            {"--characters"},
            {drill_screen::charactersCaption, backgroundPoint, white, versionNameArea, blue},
            false,
            false,
            std::move(home)};
}

#ifdef WINDOWS_PROGRAM
const screen_driver::WineRun wine{WINE_WRAPPER, WINE_PREFIX};

// A Windows program started under Wine through the wrapper, which execs Wine: the process
// started is the program's.
Program underWine(const char* name, const std::string& program, const char* caption) {
    return {name,
            wine.wrapper.string(),
            {wine.prefix.string(), "--with-display", program},
            {caption, backgroundPoint, white, powerArea, fuchsia},
            false,
            false};
}
#endif

struct Run {
    double startupMs = 0;
    double residentKib = 0;
    double residentAfterBoxKib = 0;
    double growthPerBoxKib = 0;
    double processorPercent = 0;
};

screen_driver::ChildProcess::EnvironmentChanges
environmentFor(const std::string& display, const std::optional<std::filesystem::path>& home) {
    screen_driver::ChildProcess::EnvironmentChanges changes;
    if (home)
        changes = drill_screen::historyHome(*home);
    changes["DISPLAY"] = display;
    changes["QT_QPA_PLATFORM"] = "xcb";
    changes["WAYLAND_DISPLAY"] = std::nullopt;
    changes["QT_IM_MODULE"] = std::nullopt;
    return changes;
}

double secondsBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

template <class Value> Value required(std::optional<Value> value, const std::string& what) {
    if (!value)
        throw std::runtime_error("could not read " + what);
    return *value;
}

double residentOf(const screen_driver::ChildProcess& child) {
    return static_cast<double>(
        required(bench::residentKibibytes(child.pid()), "the resident memory"));
}

double anonymousResidentOf(const screen_driver::ChildProcess& child) {
    return static_cast<double>(
        required(bench::residentAnonymousKibibytes(child.pid()), "the anonymous resident memory"));
}

void openAndCancel(screen_driver::XConnection& x, const Program& program, Window window) {
    if (!bench::openAndCancelBox(x, window, boxTimeout))
        throw std::runtime_error(std::string(program.name) + ": a confirmation box did not " +
                                 "open and close");
}

// Starts the program and measures it; a run of its first frame alone (a warm-up, or a start-up
// compared on its own) stops there.
Run runOnce(const Program& program, const std::string& display, screen_driver::XConnection& x,
            bool firstFrameOnly) {
    Run run;
    const auto started = SteadyClock::now();
    screen_driver::ChildProcess child(program.path, program.arguments,
                                      environmentFor(display, program.home));
    const auto frame =
        bench::waitForFirstFrame(x, program.sign, startTimeout, [&] { return child.hasExited(); });
    if (!frame)
        throw std::runtime_error(program.path + " showed no painted frame");
    run.startupMs = 1000.0 * secondsBetween(started, *frame);
    if (firstFrameOnly)
        return run;

    std::this_thread::sleep_until(started + residentAfterStart);
    run.residentKib = residentOf(child);

    if (program.opensBoxes) {
        const Window window =
            required(screen_driver::findWindowByCaption(x, program.sign.caption), "the window");
        openAndCancel(x, program, window);
        std::this_thread::sleep_until(started + residentAfterFirstBox);
        run.residentAfterBoxKib = residentOf(child);
        // The growth is taken in anonymous memory, where what a box leaves would stay: the
        // drill's questions go on meanwhile and show new radicals, whose glyphs' pages of the
        // font file join the resident set until each radical has been shown once.
        const double anonymousBefore = anonymousResidentOf(child);
        for (int box = 0; box < laterBoxes; ++box)
            openAndCancel(x, program, window);
        std::this_thread::sleep_for(settleAfterBoxes);
        run.growthPerBoxKib = (anonymousResidentOf(child) - anonymousBefore) / laterBoxes;
    }

    if (program.countsDown) {
        std::this_thread::sleep_until(
            std::max(SteadyClock::now(), *frame + processorWindowFromFrame));
        const double before = required(bench::processorSeconds(child.pid()), "the processor time");
        const auto from = SteadyClock::now();
        std::this_thread::sleep_until(from + processorWindow);
        const double after = required(bench::processorSeconds(child.pid()), "the processor time");
        run.processorPercent = 100.0 * (after - before) / secondsBetween(from, SteadyClock::now());
    }
    child.terminate(terminateGrace);
    return run;
}

struct Options {
    int runs = defaultRuns;
    // Another build of the drill and of its window held at level 41, measured in the same runs
    // for a before-and-after: --earlier DRILL HELD_LEVEL_WINDOW.
    std::optional<std::pair<std::string, std::string>> earlier;
    bool windowsOnly = false;
    std::optional<std::string> windowsProgram;
    bool charactersOnly = false;
};

Options optionsFromArguments(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            options.runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--earlier") == 0 && i + 2 < argc)
            options.earlier = {argv[i + 1], argv[i + 2]}, i += 2;
        else if (std::strcmp(argv[i], "--windows-only") == 0)
            options.windowsOnly = true;
        else if (std::strcmp(argv[i], "--windows-program") == 0 && i + 1 < argc)
            options.windowsProgram = argv[++i];
        else if (std::strcmp(argv[i], "--characters-only") == 0)
            options.charactersOnly = true;
    }
    return options;
}

// Each figure of every run, by program.
struct Series {
    std::vector<double> startupMs, residentKib, residentAfterBoxKib, growthPerBoxKib,
        processorPercent;

    void add(const Run& run) {
        startupMs.push_back(run.startupMs);
        residentKib.push_back(run.residentKib);
        residentAfterBoxKib.push_back(run.residentAfterBoxKib);
        growthPerBoxKib.push_back(run.growthPerBoxKib);
        processorPercent.push_back(run.processorPercent);
    }
};

// The median of the per-run ratios, with the two medians it compares.
std::string ratioText(const std::vector<double>& ratios, const std::vector<double>& drillValues,
                      const std::vector<double>& otherValues, double scale, const char* unit,
                      int runs) {
    return bench::fixed(bench::median(ratios), 2) + " (median of " + std::to_string(runs) +
           " runs); " + bench::fixed(bench::median(drillValues) / scale, 1) + " " + unit +
           " against " + bench::fixed(bench::median(otherValues) / scale, 1) + " " + unit;
}

std::vector<double> ratios(const std::vector<double>& drillValues,
                           const std::vector<double>& otherValues) {
    std::vector<double> result;
    for (std::size_t i = 0; i < drillValues.size(); ++i)
        result.push_back(drillValues[i] / otherValues[i]);
    return result;
}

void printRatio(const std::string& name, const std::vector<double>& drillValues,
                const std::vector<double>& otherValues, double scale, const char* unit,
                std::optional<double> goal) {
    const std::vector<double> perRun = ratios(drillValues, otherValues);
    const double ratio = bench::median(perRun);
    const int runs = static_cast<int>(perRun.size());
    bench::printRow({name, ratioText(perRun, drillValues, otherValues, scale, unit, runs),
                     goal ? "≤ " + bench::fixed(*goal, 2) : "none (reference)",
                     !goal || ratio <= *goal});
}

// The rows of one build of the drill; its name leads each row's name.
void printReport(std::map<std::string, Series>& series, int runs, const std::string& drillName,
                 const std::string& fastestName) {
    const Series& drillRuns = series[drillName];
    const Series& floorRuns = series["floor"];
    const Series& bareRuns = series["bare"];
    const std::string prefix = drillName == "drill" ? "" : drillName + ": ";
    constexpr double kib = 1.0, mib = 1024.0;
    printRatio(prefix + "Start-up, exec to first painted frame: drill / floor", drillRuns.startupMs,
               floorRuns.startupMs, kib, "ms", startupGoal);
    printRatio(prefix + "Start-up, exec to first painted frame: drill / bare window",
               drillRuns.startupMs, bareRuns.startupMs, kib, "ms", std::nullopt);
    printRatio(prefix + "Resident memory 5 s after start: drill / floor", drillRuns.residentKib,
               floorRuns.residentKib, mib, "MiB", memoryGoal);
    printRatio(prefix + "Resident memory 5 s after start: drill / bare window",
               drillRuns.residentKib, bareRuns.residentKib, mib, "MiB", std::nullopt);
    printRatio(prefix + "Resident memory after the first confirmation box: drill / floor",
               drillRuns.residentAfterBoxKib, floorRuns.residentAfterBoxKib, mib, "MiB",
               memoryGoal);

    const double growth = bench::median(drillRuns.growthPerBoxKib);
    bench::printRow({prefix + "Anonymous resident memory growth per box over " +
                         std::to_string(laterBoxes) + " more boxes",
                     bench::fixed(growth, 2) + " KiB a box (median of " + std::to_string(runs) +
                         " runs); the floor, a new QMessageBox each time: " +
                         bench::fixed(bench::median(floorRuns.growthPerBoxKib), 2) + " KiB",
                     "≤ " + bench::fixed(growthPerBoxGoalKib, 1) + " KiB",
                     growth <= growthPerBoxGoalKib});

    const auto processorRow = [&](const char* pace, const Series& paced) {
        const double percent = bench::median(paced.processorPercent);
        bench::printRow({prefix + "Processor over 20 s with a question counting down at " + pace,
                         bench::fixed(percent, 2) + " % of one core (median of " +
                             std::to_string(runs) + " runs)",
                         "< " + bench::fixed(processorGoalPercent, 0) + " %",
                         percent < processorGoalPercent});
    };
    processorRow("200 ms a tick (level 0)", drillRuns);
    processorRow("60 ms a tick (level 41)", series[fastestName]);
}

// One line of the log for a run: what it measured.
void logRun(int round, const Program& program, const Run& run, bool firstFrameOnly) {
    std::fprintf(stderr, "run %d %-12s: start-up %4.0f ms", round, program.name, run.startupMs);
    if (!firstFrameOnly)
        std::fprintf(stderr, ", resident %6.0f KiB", run.residentKib);
    if (!firstFrameOnly && program.opensBoxes)
        std::fprintf(stderr, ", after a box %6.0f KiB, %.2f KiB more a box",
                     run.residentAfterBoxKib, run.growthPerBoxKib);
    if (!firstFrameOnly && program.countsDown)
        std::fprintf(stderr, ", processor %.2f %%", run.processorPercent);
    std::fputc('\n', stderr);
}

// One discarded warm-up start of each program, then the runs, each program going first in turn
// so that a drift of the machine weighs on all alike; after each round, the programs measured
// once a round beside them (their processor alone).
std::map<std::string, Series> measureInTurns(const std::vector<Program>& compared,
                                             const std::string& display,
                                             screen_driver::XConnection& x, int runs,
                                             bool firstFrameOnly,
                                             const std::vector<Program>& onceARound = {}) {
    for (const Program& program : compared)
        runOnce(program, display, x, true);
    std::map<std::string, Series> series;
    for (int i = 0; i < runs; ++i) {
        for (std::size_t turn = 0; turn < compared.size(); ++turn) {
            const Program& program = compared[(turn + i) % compared.size()];
            const Run run = runOnce(program, display, x, firstFrameOnly);
            series[program.name].add(run);
            logRun(i + 1, program, run, firstFrameOnly);
        }
        for (const Program& program : onceARound) {
            const Run run = runOnce(program, display, x, false);
            series[program.name].add(run);
            std::fprintf(stderr, "run %d %s: processor %.2f %%\n", i + 1, program.name,
                         run.processorPercent);
        }
    }
    return series;
}

// The characters drill's first frame against the radical drill's, each program stopped there:
// with the run's new history, then both with a year-long one in a home of their own.
void measureCharactersStartup(const std::string& display, screen_driver::XConnection& x, int runs) {
    std::map<std::string, Series> series = measureInTurns(
        {drill("drill", KESTROVA_PROGRAM), charactersDrill()}, display, x, runs, true);
    printRatio("Start-up, exec to first painted frame: characters drill / radical drill",
               series["characters"].startupMs, series["drill"].startupMs, 1.0, "ms",
               charactersStartupGoal);

    const scratch::TemporaryFolder yearHome;
    const std::filesystem::path file = drill_screen::historyFileUnder(yearHome.path());
    std::filesystem::create_directories(file.parent_path());
    const bench::YearHistory year = bench::writeYearHistory(file);
    Program radicalOnTheYear = drill("drill", KESTROVA_PROGRAM);
    radicalOnTheYear.home = yearHome.path();
    // The warm-up starts bring the file into the page cache, as a learner's earlier drills have.
    series = measureInTurns({radicalOnTheYear, charactersDrill(yearHome.path())}, display, x, runs,
                            true);
    printRatio("Start-up, exec to first painted frame, a year-long history (" +
                   std::to_string(year.characterAnswers) +
                   " character answers): characters drill / radical drill",
               series["characters"].startupMs, series["drill"].startupMs, 1.0, "ms",
               charactersStartupGoal);
}

#ifdef WINDOWS_PROGRAM
// kestrova.exe against the bare Win32 window, both under Wine, measured as the drill is.
void measureUnderWine(const std::string& display, screen_driver::XConnection& x, int runs,
                      const std::string& program) {
    // A new prefix is made here, before anything is timed.
    screen_driver::setWineDpi(wine);
    std::map<std::string, Series> series =
        measureInTurns({underWine("kestrova.exe", program, "Velquist   Tarnwick"),
                        underWine("bare.exe", WINDOWS_BARE_WINDOW, "Bare window")},
                       display, x, runs, false);
    screen_driver::endWineServer(wine);
    const Series& drillRuns = series["kestrova.exe"];
    const Series& bareRuns = series["bare.exe"];
    printRatio("Windows, under Wine: start-up, exec to first painted frame: kestrova.exe / bare "
               "Win32 window",
               drillRuns.startupMs, bareRuns.startupMs, 1.0, "ms", startupGoal);
    printRatio("Windows, under Wine: resident memory 5 s after start: kestrova.exe / bare Win32 "
               "window",
               drillRuns.residentKib, bareRuns.residentKib, 1024.0, "MiB", memoryUnderWineGoal);
}
#endif

// The drill against the floor and the bare window on Xvfb, with the earlier build if given.
void measureOnLinux(const std::string& display, screen_driver::XConnection& x,
                    const Options& options) {
    const int runs = options.runs;
    // The compared programs, then the drill at the fastest pace for its processor.
    std::vector<Program> compared{drill("drill", KESTROVA_PROGRAM), floorWindow(), bareWindow()};
    std::vector<Program> fastest{drillAtFastestPace("drill at 60 ms", HELD_LEVEL_PROGRAM)};
    if (options.earlier) {
        compared.push_back(drill("earlier", options.earlier->first));
        fastest.push_back(drillAtFastestPace("earlier at 60 ms", options.earlier->second));
    }
    std::map<std::string, Series> series =
        measureInTurns(compared, display, x, runs, false, fastest);
    printReport(series, runs, "drill", "drill at 60 ms");
    if (options.earlier)
        printReport(series, runs, "earlier", "earlier at 60 ms");
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = optionsFromArguments(argc, argv);
    try {
        // The drill opens its history after the first frame: a new one in a folder of the
        // run's, not the user's.
        scratch::TemporaryFolder dataFolder;
        setenv("XDG_DATA_HOME", dataFolder.path().c_str(), 1);
        screen_driver::VirtualDisplay display;
        screen_driver::XConnection x(display.name());
        if (!options.windowsOnly && !options.charactersOnly)
            measureOnLinux(display.name(), x, options);
        if (!options.windowsOnly)
            measureCharactersStartup(display.name(), x, options.runs);
#ifdef WINDOWS_PROGRAM
        if (!options.charactersOnly)
            measureUnderWine(display.name(), x, options.runs,
                             options.windowsProgram.value_or(WINDOWS_PROGRAM));
#endif
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_startup_bench: %s\n", error.what());
        bench::printRow({"Start-up, memory and processor on Xvfb",
                         std::string("failed: ") + error.what(), "", false});
        return EXIT_FAILURE;
    }
}
