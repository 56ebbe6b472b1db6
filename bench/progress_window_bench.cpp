// The progress window's first frame on the history of a year of daily hour-long drills (about
// 1.5 million questions): the real program (`kestrova --progress`) on a virtual X server of its
// own, from exec to its first painted frame, against the same with an empty history. Then, in
// this process, the two parts of that time that grow with the history: reading the summary from
// the file, and making and painting the window's view.
#include "bench/first_frame.h"
#include "bench/history/year_history.h"
#include "bench/progress_parts.h"
#include "bench/result_table.h"
#include "bench/statistics.h"
#include "progress/progress_layout.h"
#include "tools/drill_screen/progress_session.h"
#include "tools/screen_driver/child_process.h"
#include "tools/screen_driver/virtual_display.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto startTimeout = 20s;
constexpr auto terminateGrace = 2s;
constexpr int defaultRuns = 5;
constexpr double firstFrameGoalMs = 1000;

constexpr screen_driver::Rgb white = screen_driver::rgb("#FFFFFF");
// The title's text colour.
constexpr screen_driver::Rgb titleInk = screen_driver::rgb("#1F2328");

double msBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// From exec to the first frame: the corner only the background covers is white and the title
// shows its ink.
double firstFrameMs(const std::string& display, screen_driver::XConnection& x,
                    const std::filesystem::path& home) {
    const bench::FrameSign sign{drill_screen::progressWindowCaption(),
                                {progress::layout::windowSize.width - 2, 2},
                                white,
                                progress::layout::title,
                                titleInk};
    auto environment = drill_screen::historyHome(home);
    environment["DISPLAY"] = display;
    environment["QT_QPA_PLATFORM"] = "xcb";
    environment["WAYLAND_DISPLAY"] = std::nullopt;
    const auto started = SteadyClock::now();
    screen_driver::ChildProcess child(KESTROVA_PROGRAM, {"--progress"}, environment);
    const auto frame =
        bench::waitForFirstFrame(x, sign, startTimeout, [&] { return child.hasExited(); });
    if (!frame)
        throw std::runtime_error("the progress window showed no painted frame");
    child.terminate(terminateGrace);
    return msBetween(started, *frame);
}

int runsFromArguments(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return defaultRuns;
}

std::string ms(double value) {
    return bench::fixed(value, 0) + " ms";
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = runsFromArguments(argc, argv);
    try {
        const scratch::TemporaryFolder yearHome;
        const scratch::TemporaryFolder emptyHome;
        const std::filesystem::path file = drill_screen::historyFileUnder(yearHome.path());
        std::filesystem::create_directories(file.parent_path());
        const bench::YearHistory year = bench::writeYearHistory(file);
        std::fprintf(stderr, "wrote %lld questions, %.1f MiB, in %.1f s and %.1f s of migration\n",
                     static_cast<long long>(year.questions),
                     static_cast<double>(std::filesystem::file_size(file)) / (1024 * 1024),
                     year.writeSeconds, year.migrateSeconds);

        screen_driver::VirtualDisplay display;
        screen_driver::XConnection x(display.name());
        firstFrameMs(display.name(), x, yearHome.path()); // warm-up: the file in the page cache
        std::vector<double> yearFrames, emptyFrames;
        for (int i = 0; i < runs; ++i) {
            yearFrames.push_back(firstFrameMs(display.name(), x, yearHome.path()));
            emptyFrames.push_back(firstFrameMs(display.name(), x, emptyHome.path()));
            std::fprintf(stderr, "run %d: first frame %.0f ms, with an empty history %.0f ms\n",
                         i + 1, yearFrames.back(), emptyFrames.back());
        }

        const bench::ProgressParts parts = bench::timeProgressParts(file, runs);

        const std::string ofRuns = " (median of " + std::to_string(runs) + " runs)";
        const double frame = bench::median(yearFrames);
        bench::printRow(
            {"Progress window, exec to first painted frame, a year's history (" +
                 std::to_string(year.questions) + " questions)",
             ms(frame) + ofRuns + "; " + ms(bench::median(emptyFrames)) + " with an empty history",
             "< " + ms(firstFrameGoalMs), frame < firstFrameGoalMs});
        bench::printRow({"… of which reading the summary from the file, in process",
                         ms(parts.readMs) + ofRuns, "within the above", parts.readMs < frame});
        bench::printRow({"… of which making and painting the window's view, in process",
                         ms(parts.paintMs) + ofRuns, "within the above", parts.paintMs < frame});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "progress_window_bench: %s\n", error.what());
        bench::printRow({"Progress window's first frame on a year's history",
                         std::string("failed: ") + error.what(), "", false});
        return EXIT_FAILURE;
    }
}
