#pragma once

#include <filesystem>
#include <optional>

// The program's command line, read before anything needs a display. --help and --version are
// answered on the spot; an unknown option or a stray argument is refused with the usage.
namespace command_line {

// What the command line asks of the program. A new option adds its field here and its
// QCommandLineOption in command_line.cpp.
struct Request {
    // Set when the command line has been answered without the drill: the status to end with.
    std::optional<int> exitStatus;
    // --export FILE: write the history's questions to FILE instead of opening the drill.
    std::optional<std::filesystem::path> exportFile;
    // --progress: open the progress window, which shows the history, instead of the drill.
    bool progress = false;
};

// Reads the arguments of main and prints the help, the version or the error itself. Needs no
// application object and leaves none behind.
Request read(int argc, char* argv[]);

} // namespace command_line
