// Soak: the real program on an X server of its own (Xvfb) under random real key events for a set
// number of minutes: letters mostly, keys that are no letter, and now and then ESC answered with
// Cancel in the confirmation box, never OK until the end. Reports the resident memory after the
// first question and at the end, the keys sent and whether the program was still running; then
// ends it with ESC and OK and checks that it exits with status 0.
//   soak_bench [MINUTES [SEED]]   (5 minutes and a random seed by default)
#include "bench/process_usage.h"
#include "bench/result_table.h"
#include "bench/soak/random_keys.h"
#include "tools/drill_screen/drill_actions.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr double defaultMinutes = 5;
constexpr auto sampleInterval = 10s;
constexpr auto progressInterval = 60s;
// Qt's caches of glyphs and pictures fill up during the first questions; from then on the
// resident memory stays put unless something leaks.
constexpr auto warmUp = 60s;
constexpr double growthAfterWarmUpGoalMib = 1.0;

struct Tally {
    long letters = 0;
    long nonLetters = 0;
    long escapes = 0;           // ESC into the main window
    long cancelledQuits = 0;    // Escape into the box that ESC opened
    long undelivered = 0;       // key presses the X server refused
    long escapesWithoutBox = 0; // ESC that brought no box within its timeout
    long boxesNotClosed = 0;    // Cancel that left the box on the screen
    long sent() const { return letters + nonLetters + escapes + cancelledQuits; }
};

struct Memory {
    long startKib = 0;           // at the first question
    std::optional<long> warmKib; // at the first sample after the warm-up
    long peakKib = 0;
    long endKib = 0;
};

double mebibytes(long kibibytes) {
    return static_cast<double>(kibibytes) / 1024.0;
}

long residentOf(drill_screen::DrillSession& session) {
    const auto kib = bench::residentKibibytes(session.program().pid());
    if (!kib)
        throw std::runtime_error("could not read the program's resident memory");
    return *kib;
}

// ESC, then Cancel in the box that opens.
void cancelAQuit(drill_screen::DrillSession& session, Tally& tally) {
    ++tally.escapes;
    const auto box = drill_screen::openConfirmation(session);
    if (!box) {
        ++tally.escapesWithoutBox;
        return;
    }
    ++tally.cancelledQuits;
    if (!drill_screen::answerConfirmation(session, *box, XK_Escape))
        ++tally.boxesNotClosed;
}

// Sends random keys until the time is up or the program has gone; true when it is still running.
bool play(drill_screen::DrillSession& session, SteadyClock::duration length, std::uint32_t seed,
          Tally& tally, Memory& memory) {
    soak::RandomKeys keys(seed);
    const auto started = SteadyClock::now();
    auto nextSample = started + sampleInterval;
    auto nextProgress = started + progressInterval;
    while (SteadyClock::now() < started + length) {
        if (session.program().hasExited())
            return false;
        const soak::Key key = keys.next();
        if (key.kind == soak::KeyKind::escape)
            cancelAQuit(session, tally);
        else if (!session.pressKey(key.keysym))
            ++tally.undelivered;
        else
            ++(key.kind == soak::KeyKind::letter ? tally.letters : tally.nonLetters);
        std::this_thread::sleep_for(keys.nextGap());

        const auto now = SteadyClock::now();
        const auto resident =
            now >= nextSample ? bench::residentKibibytes(session.program().pid()) : std::nullopt;
        if (resident) {
            memory.peakKib = std::max(memory.peakKib, *resident);
            if (!memory.warmKib && now - started >= warmUp)
                memory.warmKib = *resident;
            nextSample = now + sampleInterval;
            if (now >= nextProgress) {
                std::fprintf(
                    stderr, "soak: %lld s, %ld keys, resident %.1f MiB\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::seconds>(now - started).count()),
                    tally.sent(), mebibytes(*resident));
                nextProgress = now + progressInterval;
            }
        }
    }
    return !session.program().hasExited();
}

// ESC and OK; the program's exit status, or nullopt when it did not end.
std::optional<int> quit(drill_screen::DrillSession& session) {
    const auto box = drill_screen::openConfirmation(session);
    if (!box || !drill_screen::answerConfirmation(session, *box, XK_Return))
        return std::nullopt;
    return session.program().waitForExit(drill_screen::exitTimeout);
}

std::string describeStatus(std::optional<int> status) {
    if (!status)
        return "did not end after ESC and OK";
    if (*status > 128)
        return "ended by signal " + std::to_string(*status - 128);
    return "exit status " + std::to_string(*status);
}

} // namespace

int main(int argc, char* argv[]) {
    const double minutes = argc > 1 ? std::atof(argv[1]) : defaultMinutes;
    if (!(minutes > 0)) {
        std::fputs("usage: soak_bench [MINUTES [SEED]]\n", stderr);
        return EXIT_FAILURE;
    }
    const std::uint32_t seed = argc > 2
                                   ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10))
                                   : std::random_device{}();
    const std::string name = "Soak: " + bench::fixed(minutes, 1) + " min of random keys";
    try {
        // The program records the drill: into a folder of the run's, not the user's.
        scratch::TemporaryFolder dataFolder;
        setenv("XDG_DATA_HOME", dataFolder.path().c_str(), 1);
        drill_screen::DrillSession session(KESTROVA_PROGRAM);
        if (!drill_screen::waitForQuestion(session, 0))
            throw std::runtime_error("no first question");
        Memory memory;
        memory.startKib = memory.peakKib = residentOf(session);
        std::fprintf(stderr,
                     "soak: seed %u, %.1f minutes, resident %.1f MiB at the first question\n", seed,
                     minutes, mebibytes(memory.startKib));

        Tally tally;
        const auto length = std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double, std::ratio<60>>(minutes));
        const bool alive = play(session, length, seed, tally, memory);
        std::optional<int> status;
        if (alive) {
            memory.endKib = residentOf(session);
            memory.peakKib = std::max(memory.peakKib, memory.endKib);
            status = quit(session);
        } else {
            status = session.program().waitForExit(0ms);
        }

        const bool answeredEveryQuit = tally.escapesWithoutBox == 0 && tally.boxesNotClosed == 0;
        const bool survived = alive && status == 0 && answeredEveryQuit;
        std::string keys = std::to_string(tally.sent()) + " keys (" +
                           std::to_string(tally.letters) + " letters, " +
                           std::to_string(tally.nonLetters) + " other keys, " +
                           std::to_string(tally.escapes) + " ESC, " +
                           std::to_string(tally.cancelledQuits) + " Cancel in the box";
        if (tally.escapesWithoutBox > 0)
            keys += ", " + std::to_string(tally.escapesWithoutBox) + " ESC that opened no box";
        if (tally.boxesNotClosed > 0)
            keys += ", " + std::to_string(tally.boxesNotClosed) + " boxes that Cancel left open";
        if (tally.undelivered > 0)
            keys += ", " + std::to_string(tally.undelivered) + " refused by the server";
        keys += "; seed " + std::to_string(seed) + ")";
        bench::printRow({name + ": running at the end, then ESC and OK",
                         keys + "; " + (alive ? "running at the end" : "gone before the end") +
                             "; " + describeStatus(status),
                         "running at the end, exit status 0", survived});

        if (alive) {
            const auto mib = [](long kib) { return bench::fixed(mebibytes(kib), 1) + " MiB"; };
            std::string measured = mib(memory.startKib) + " at the first question, ";
            if (memory.warmKib)
                measured += mib(*memory.warmKib) + " after the first minute, ";
            measured += mib(memory.endKib) + " at the end (at most " + mib(memory.peakKib) + ")";
            const bool steady = memory.warmKib && mebibytes(memory.endKib - *memory.warmKib) <=
                                                      growthAfterWarmUpGoalMib;
            bench::printRow({name + ": resident memory", measured,
                             "≤ " + bench::fixed(growthAfterWarmUpGoalMib, 0) +
                                 " MiB growth after the first minute",
                             steady});
        }
        return survived ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soak_bench: %s\n", error.what());
        bench::printRow({name, std::string("failed: ") + error.what(), "", false});
        return EXIT_FAILURE;
    }
}
