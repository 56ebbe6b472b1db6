#pragma once

#include "tools/screen_driver/child_process.h"
#include "tools/screen_driver/x_connection.h"
#include "ui/geometry.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace screen_driver {

// A Wayland compositor (weston) shown as one window on an X display: its output is that window's
// pixels, and the key events the X server sends to that window reach whichever of the
// compositor's windows has its keyboard focus. It runs with a runtime folder of its own (mode
// 0700), removed again when this object goes, after the compositor is ended by its process id.
class WaylandCompositor {
public:
    // Starts the compositor on the X display with an output of the given size and waits until
    // it accepts clients and shows its window; throws std::runtime_error when it does not come up
    // within startTimeout.
    WaylandCompositor(XConnection& x, const std::string& xDisplayName, ui::Size outputSize,
                      std::chrono::milliseconds startTimeout = std::chrono::seconds(15));
    ~WaylandCompositor();
    WaylandCompositor(const WaylandCompositor&) = delete;
    WaylandCompositor& operator=(const WaylandCompositor&) = delete;

    // For a client's XDG_RUNTIME_DIR and WAYLAND_DISPLAY.
    const std::filesystem::path& runtimeFolder() const { return runtimeFolder_; }
    const std::string& socketName() const { return socketName_; }
    // The X window that shows the compositor's output.
    Window outputWindow() const { return outputWindow_; }

private:
    std::filesystem::path runtimeFolder_;
    std::string socketName_;
    std::unique_ptr<ChildProcess> server_;
    Window outputWindow_ = None;
};

} // namespace screen_driver
