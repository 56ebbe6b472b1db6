#pragma once

#include "tools/drill_screen/drill_screen.h"
#include "tools/screen_driver/child_process.h"
#include "tools/screen_driver/image.h"
#include "tools/screen_driver/x_connection.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace drill_screen {

// The environment that keeps the program's history under home: its home folder and its data
// folder (home/.local/share), whatever the user running it has.
screen_driver::ChildProcess::EnvironmentChanges historyHome(const std::filesystem::path& home);

// The progress window's caption, in UTF-8 as the X server holds it.
std::string progressWindowCaption();

// The progress window as a session of the drill's finds it: its caption and its client size; it
// has no keyboard picture or mark of the drill's.
WindowLayout progressWindowLayout();

// The window, in 96-dpi client pixels, shows its first frame: the title is drawn.
bool isProgressPainted(const screen_driver::Image& window);
// The window shows its characters page: that page's tab is filled, the radicals page's is not.
bool showsCharactersPage(const screen_driver::Image& window);

// Where a program run with historyHome(home) keeps its history.
std::filesystem::path historyFileUnder(const std::filesystem::path& home);

// `PROGRAM --progress` on a display that is already running, with its history under home. The
// program is ended by its process id when the session goes.
class ProgressSession {
public:
    // Starts the program and waits until its window shows; throws std::runtime_error when it
    // does not within startTimeout.
    ProgressSession(const std::string& program, const std::string& displayName,
                    const std::filesystem::path& home,
                    const std::optional<std::filesystem::path>& programOutput = std::nullopt,
                    std::chrono::milliseconds startTimeout = std::chrono::seconds(20));

    screen_driver::ChildProcess& program() { return program_; }

    // Gives the window the keyboard focus and presses the key that carries keysym; false when
    // the server did not take it.
    bool pressKey(unsigned long keysym);

    // The window once it shows its first frame (its title is drawn), or nullopt when it does not
    // within timeout.
    std::optional<screen_driver::Image> waitForFirstFrame(std::chrono::milliseconds timeout);

private:
    screen_driver::XConnection x_;
    screen_driver::ChildProcess program_;
    Window window_ = None;
};

} // namespace drill_screen
