#pragma once

#include "bench/first_frame.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifdef WINDOWS_PROGRAM
#include "tools/screen_driver/wine_program.h"
#endif

namespace window_startup {

// A program the benchmark starts and measures, and how to tell its first frame.
struct StartedProgram {
    const char* name;
    std::string path;
    std::vector<std::string> arguments;
    bench::FrameSign sign;
    bool opensBoxes;
    bool countsDown;
    // The home folder whose history the program keeps; the run's data folder when none.
    std::optional<std::filesystem::path> home = std::nullopt;
};

// The drill's window, which opens boxes and counts down.
StartedProgram drill(const char* name, std::string path);
// The floor: a bare Qt window with plain labels drawing the texts of the drill's first frame in
// its faces; it opens boxes too.
StartedProgram floorWindow();
// The plain bare window with one label.
StartedProgram bareWindow();
// The drill's window with its score held at level 41 before every question: 60 ms a tick.
StartedProgram drillAtFastestPace(const char* name, std::string path);
// The characters drill's window, on the default version (Cangjie 3).
StartedProgram charactersDrill(std::optional<std::filesystem::path> home = std::nullopt);
// The practice: the radical drill's window, which counts down, its letters chosen from the
// history it replays after the first frame.
StartedProgram practiceDrill(std::optional<std::filesystem::path> home = std::nullopt);
// The typing window on its built-in text, in Cangjie 3.
StartedProgram typingWindow();

#ifdef WINDOWS_PROGRAM
// The prefix and wrapper every Windows program of the benchmark runs under.
const screen_driver::WineRun& wineRun();
// A Windows program started under Wine through the wrapper, which execs Wine: the process
// started is the program's.
StartedProgram underWine(const char* name, const std::string& program, const char* caption);
#endif

} // namespace window_startup
