// One start of a program on the virtual display: the time to its first painted frame, then,
// past it, its resident memory, what its confirmation boxes leave and its processor.
#include "bench/window_startup/measured_start.h"

#include "bench/confirmation_round.h"
#include "bench/process_usage.h"
#include "tools/drill_screen/progress_session.h"
#include "tools/screen_driver/child_process.h"
#include "tools/screen_driver/window_lookup.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace window_startup {

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto startTimeout = 20s;
constexpr auto terminateGrace = 2s;
constexpr auto boxTimeout = 5s;
constexpr auto residentAfterStart = 5s;
// The first box opens right after that reading; its memory is read once the heap has settled.
constexpr auto residentAfterFirstBox = 7s;
constexpr auto settleAfterBoxes = 1s;
// From the first frame: the intro (41 ticks of 20 ms) and the 2000 ms wait are over, so a question
// counts down throughout the window (an unanswered one is followed at once by the next).
constexpr auto processorWindowFromFrame = 4s;
constexpr auto processorWindow = 20s;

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

void openAndCancel(screen_driver::XConnection& x, const StartedProgram& program, Window window) {
    if (!bench::openAndCancelBox(x, window, boxTimeout))
        throw std::runtime_error(std::string(program.name) + ": a confirmation box did not " +
                                 "open and close");
}

} // namespace

MeasuredStart measureStart(const StartedProgram& program, const std::string& display,
                           screen_driver::XConnection& x, bool firstFrameOnly) {
    MeasuredStart run;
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

} // namespace window_startup
