// Start-up time, resident memory and processor use of the drill's real window on a virtual X
// server of its own (Xvfb), against two references started the same way in the same run: the
// floor (a bare Qt window with plain labels drawing the texts of the drill's first frame in its
// faces) and the plain bare window with one label. Each run starts the three programs one after
// the other, in an order that turns from run to run; the drill and the floor also open and
// cancel confirmation boxes, and the drill counts down questions for the processor figure, once
// at the slowest pace and once, with its score held at level 41, at the fastest. Then the first
// frames of the characters drill (kestrova --characters) and of the practice (kestrova
// --practice) against the radical drill's, the three started the same way in turns: with the
// run's new history, and with a year-long one, whose answers the characters drill and the
// practice replay once their first frame is on the screen.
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
// --characters-only measures only the first frames of the characters drill and the practice
// against the radical drill's.
//
// Each comparison is in a file of its own under window_startup/, with the start of one program
// measured (measured_start), the starts in turns (starts_in_turns) and the ratio rows
// (ratio_row) they share.
#include "bench/result_table.h"
#include "bench/window_startup/drill_against_floor.h"
#include "bench/window_startup/drills_against_radical_drill.h"
#include "tools/screen_driver/virtual_display.h"
#include "tools/temporary_folder/temporary_folder.h"

#ifdef WINDOWS_PROGRAM
#include "bench/window_startup/windows_under_wine.h"
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr int defaultRuns = 5;

struct Options {
    int runs = defaultRuns;
    // Another build of the drill and of its window held at level 41, measured in the same runs
    // for a before-and-after: --earlier DRILL HELD_LEVEL_WINDOW.
    std::optional<window_startup::EarlierBuild> earlier;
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
            window_startup::measureDrillAgainstFloor(display.name(), x, options.runs,
                                                     options.earlier);
        if (!options.windowsOnly)
            window_startup::measureDrillsAgainstRadicalDrill(display.name(), x, options.runs);
#ifdef WINDOWS_PROGRAM
        if (!options.charactersOnly)
            window_startup::measureWindowsUnderWine(
                display.name(), x, options.runs, options.windowsProgram.value_or(WINDOWS_PROGRAM));
#endif
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_startup_bench: %s\n", error.what());
        bench::printRow({"Start-up, memory and processor on Xvfb",
                         std::string("failed: ") + error.what(), "", false});
        return EXIT_FAILURE;
    }
}
