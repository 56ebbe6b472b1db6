#pragma once

#include "tools/screen_driver/child_process.h"
#include "tools/screen_driver/image.h"
#include "tools/screen_driver/virtual_display.h"
#include "tools/screen_driver/x_connection.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace drill_screen {

// The drill's program running on a virtual display of its own, with the connection that reads
// its window and types into it. Everything started here is ended by its process id when the
// session goes: the program first, then the X server.
class DrillSession {
public:
    // Starts Xvfb and the program, and waits until the window with the drill's caption shows;
    // throws std::runtime_error when either does not come up within startTimeout. The program's
    // own output goes to programOutput when one is given.
    explicit DrillSession(const std::string& program,
                          const std::optional<std::filesystem::path>& programOutput = std::nullopt,
                          std::chrono::milliseconds startTimeout = std::chrono::seconds(20));

    const std::string& displayName() const { return display_.name(); }
    screen_driver::XConnection& x() { return x_; }
    screen_driver::ChildProcess& program() { return program_; }
    Window window() const { return window_; }
    // Milliseconds since the program was started.
    long long elapsedMs() const;

    // Pixels of the drill's window (the whole client area by default), or nullopt once it is gone.
    std::optional<screen_driver::Image> capture(ui::Rect area);
    std::optional<screen_driver::Image> capture();
    // The whole screen, with every window on it.
    std::optional<screen_driver::Image> captureScreen();

    // Gives target the focus and presses the key of keysym there; false when either fails.
    bool pressKeyIn(Window target, unsigned long keysym);

private:
    screen_driver::VirtualDisplay display_;
    screen_driver::XConnection x_;
    std::chrono::steady_clock::time_point started_;
    screen_driver::ChildProcess program_;
    Window window_ = None;
};

} // namespace drill_screen
