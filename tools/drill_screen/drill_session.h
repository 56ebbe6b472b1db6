#pragma once

#include "tools/drill_screen/drill_screen.h"
#include "tools/screen_driver/child_process.h"
#include "tools/screen_driver/image.h"
#include "tools/screen_driver/virtual_display.h"
#include "tools/screen_driver/wayland_compositor.h"
#include "tools/screen_driver/wine_program.h"
#include "tools/screen_driver/x_connection.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace drill_screen {

// Where the program shows its window.
enum class Desktop {
    x11,     // Qt's X11 platform, straight on the virtual display
    wayland, // Qt's Wayland platform, in a compositor whose output shows on the virtual display
    wine,    // a Windows program under Wine, straight on the virtual display with a window manager
};

using screen_driver::WineRun;

// Which of the program's windows a session opens: the arguments that open it, its layout, and
// on Linux the folder the program keeps its data in (XDG_DATA_HOME; the caller's where none is
// given). Under Wine the data stays in the prefix's application data.
struct ProgramWindow {
    std::vector<std::string> arguments;
    WindowLayout layout = drillLayout;
    std::optional<std::filesystem::path> dataHome;
};

// The confirmation box as it shows on the screen.
struct ConfirmationBox {
    Window window = None; // the X window it shows in: its own on X11, the compositor's output
    ui::Rect area;        // where in that window, with its title bar where one is drawn there
};

// The drill's program running on a virtual display of its own, with the connection that reads
// its window and types into it. Everything started here is ended by its process id when the
// session goes: the program first (under Wine, with the Wine server of its prefix), then the
// compositor or the window manager, then the X server.
//
// Whatever the desktop, the drill's window is read in its own client pixels and keys go where
// the desktop sends them: on X11 the session gives the focus to the window it types into; on
// Wayland the keys go into the compositor's output and the compositor decides which of its
// windows gets them, and where each window shows.
class DrillSession {
public:
    // Starts the virtual display (and the compositor) and the program, and waits until the
    // drill's window shows; throws std::runtime_error when any of them does not come up within
    // startTimeout. The program's own output goes to programOutput when one is given.
    explicit DrillSession(const std::string& program, Desktop desktop = Desktop::x11,
                          const std::optional<std::filesystem::path>& programOutput = std::nullopt,
                          std::chrono::milliseconds startTimeout = std::chrono::seconds(20),
                          const ProgramWindow& window = {});
    // Starts the virtual display, a window manager (openbox) on it and the Windows program
    // under Wine; the first run also makes the prefix, which takes a while.
    DrillSession(const std::string& program, const WineRun& wine,
                 const std::optional<std::filesystem::path>& programOutput = std::nullopt,
                 std::chrono::milliseconds startTimeout = std::chrono::seconds(120),
                 const ProgramWindow& window = {});
    ~DrillSession();

    Desktop desktop() const { return desktop_; }
    const WindowLayout& layout() const { return layout_; }
    // The program draws straight on the X server, so the screen shows each of its paints as it
    // happens; in a compositor it shows them at the pace of the compositor's frames.
    bool showsEveryPaint() const { return desktop_ != Desktop::wayland; }
    const std::string& displayName() const { return display_.name(); }
    screen_driver::ChildProcess& program() { return *program_; }
    // Milliseconds since the program was started.
    long long elapsedMs() const;

    // Pixels of the drill's client area (the whole of it by default), in its own coordinates at
    // 96 dpi: where the program draws at a higher density, one pixel of each block that stands
    // for one at 96 dpi; nullopt once the window is gone.
    std::optional<screen_driver::Image> capture(ui::Rect area);
    std::optional<screen_driver::Image> capture();
    // The whole client area as the screen shows it, at the density the program draws at.
    std::optional<screen_driver::Image> captureAsShown();
    // The whole screen, with every window on it.
    std::optional<screen_driver::Image> captureScreen();

    // Presses the key of keysym in the drill's window; false when it could not be sent.
    bool pressKey(unsigned long keysym);

    // The confirmation box where it shows now, or nullopt.
    std::optional<ConfirmationBox> findConfirmation();
    std::optional<screen_driver::Image> captureBox(const ConfirmationBox& box);
    bool pressKeyIn(const ConfirmationBox& box, unsigned long keysym);

    // Asks the window to close, as a window manager's close button does (X11 only); false where
    // the request could not be sent.
    bool requestClose();

private:
    DrillSession(Desktop desktop, std::chrono::milliseconds startTimeout, ui::Size screen,
                 const WindowLayout& layout);
    // Waits until the program's window, captioned as the drill's, shows on the display.
    void findWindowOnDisplay(std::chrono::milliseconds timeout);
    // Waits for the drill's window, framed and decorated, in the compositor's output; notes
    // where it is and which pixels show a dialog's face before any box.
    void findClientInOutput(std::chrono::milliseconds timeout);
    // On Wayland the window has gone, or is fading out of the output, once its decoration no
    // longer shows above its client area. Read after the client's pixels, so that pixels of a
    // window on its way out never count as the window's.
    bool decorationShows();
    // The pixels of area (in 96-dpi client coordinates) out of shown, read at scale_.
    screen_driver::Image atStandardDensity(const screen_driver::Image& shown, ui::Rect area) const;

    Desktop desktop_;
    WindowLayout layout_;
    screen_driver::VirtualDisplay display_;
    screen_driver::XConnection x_;
    std::unique_ptr<screen_driver::WaylandCompositor> compositor_;
    std::unique_ptr<screen_driver::ChildProcess> windowManager_;
    std::optional<WineRun> wine_;
    int scale_ = 1; // the program's density over 96 dpi
    std::chrono::steady_clock::time_point started_;
    std::unique_ptr<screen_driver::ChildProcess> program_;
    Window window_ = None;         // the X window the drill's pixels show in
    ui::Point clientOrigin_;       // where its client area starts in that window
    std::vector<bool> faceBefore_; // Wayland: the dialog face's pixels before any box
};

} // namespace drill_screen
