#include "tools/drill_screen/drill_session.h"

#include "tools/drill_screen/compositor_screen.h"
#include "tools/drill_screen/drill_screen.h"
#include "tools/screen_driver/key_input.h"
#include "tools/screen_driver/polling.h"
#include "tools/screen_driver/window_capture.h"
#include "tools/screen_driver/window_lookup.h"

#include <cstdlib>
#include <stdexcept>

namespace drill_screen {

using namespace std::chrono_literals;

namespace {

constexpr auto windowPollInterval = 20ms;
// The compositor's output: room for the window with its decoration and the compositor's panel.
constexpr ui::Size compositorOutput{1000, 740};
constexpr ui::Point pointerOverPanel{compositorOutput.width - 10, 10};

// Under LeakSanitizer a program on Wayland is not checked for leaks at its exit: Qt's Wayland
// platform initialises Mesa's EGL, whose driver makes a one-time allocation and is unloaded
// again as the program ends, so that the allocation's owner and its stack can no longer be
// read and no suppression can name it. Every other sanitizer check still holds there, and the
// same program is checked for leaks on X11.
std::string withoutLeakCheckAtExit() {
    const char* options = std::getenv("LSAN_OPTIONS");
    return (options && *options ? std::string(options) + ":" : std::string()) + "detect_leaks=0";
}

// The program runs on the virtual display through Qt's platform for the desktop, with no input
// method between the keys and the window. On Wayland it sees no X display, so it cannot fall
// back to X11.
screen_driver::ChildProcess::EnvironmentChanges
programEnvironment(const std::string& display, const screen_driver::WaylandCompositor* compositor) {
    screen_driver::ChildProcess::EnvironmentChanges environment{{"QT_IM_MODULE", std::nullopt},
                                                                {"XMODIFIERS", std::nullopt}};
    if (compositor) {
        environment["QT_QPA_PLATFORM"] = "wayland";
        environment["WAYLAND_DISPLAY"] = compositor->socketName();
        environment["XDG_RUNTIME_DIR"] = compositor->runtimeFolder().string();
        environment["DISPLAY"] = std::nullopt;
        environment["LSAN_OPTIONS"] = withoutLeakCheckAtExit();
    } else {
        environment["QT_QPA_PLATFORM"] = "xcb";
        environment["DISPLAY"] = display;
        environment["WAYLAND_DISPLAY"] = std::nullopt;
    }
    return environment;
}

ui::Rect moved(ui::Rect area, ui::Point by) {
    return {area.left + by.x, area.top + by.y, area.width, area.height};
}

} // namespace

DrillSession::DrillSession(const std::string& program, Desktop desktop,
                           const std::optional<std::filesystem::path>& programOutput,
                           std::chrono::milliseconds startTimeout)
    : desktop_(desktop), display_(startTimeout), x_(display_.name()) {
    if (desktop_ == Desktop::wayland)
        compositor_ = std::make_unique<screen_driver::WaylandCompositor>(
            x_, display_.name(), compositorOutput, startTimeout);
    started_ = std::chrono::steady_clock::now();
    program_ = std::make_unique<screen_driver::ChildProcess>(
        program, std::vector<std::string>{}, programEnvironment(display_.name(), compositor_.get()),
        programOutput);

    if (compositor_) {
        window_ = compositor_->outputWindow();
        // The compositor draws its pointer into its output, in the middle at first: over the
        // panel along the output's top it lies over no window.
        screen_driver::movePointer(x_, window_, pointerOverPanel);
        findClientInOutput(startTimeout);
        return;
    }
    const auto found = screen_driver::pollFor(startTimeout, windowPollInterval, [&] {
        return program_->hasExited() ? std::optional<Window>{}
                                     : screen_driver::findWindowByCaption(x_, windowCaption);
    });
    if (!found)
        throw std::runtime_error(program_->hasExited()
                                     ? "the program ended before its window showed"
                                     : "no window captioned \"" + std::string(windowCaption) +
                                           "\" showed");
    window_ = *found;
}

DrillSession::~DrillSession() {
    // The program goes before the compositor it shows in.
    program_.reset();
    compositor_.reset();
}

void DrillSession::findClientInOutput(std::chrono::milliseconds timeout) {
    const bool found =
        screen_driver::pollFor(timeout, windowPollInterval, [&] {
            if (program_->hasExited())
                throw std::runtime_error("the program ended before its window showed");
            const auto output = screen_driver::captureWindow(x_, window_);
            const auto client = output ? findFramedClient(*output) : std::nullopt;
            if (!client || !isDecorated(*output, *client))
                return std::optional<bool>{};
            clientOrigin_ = *client;
            faceBefore_ = dialogFacePixels(*output);
            return std::optional(true);
        }).has_value();
    if (!found)
        throw std::runtime_error("the drill's framed, decorated window did not show in the "
                                 "compositor");
}

long long DrillSession::elapsedMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 started_)
        .count();
}

std::optional<screen_driver::Image> DrillSession::capture(ui::Rect area) {
    // The compositor's output stays when the program has gone.
    if (compositor_ && program_->hasExited())
        return std::nullopt;
    const auto pixels = screen_driver::captureWindow(x_, window_, moved(area, clientOrigin_));
    if (!pixels || (compositor_ && !decorationShows()))
        return std::nullopt;
    return pixels->part(pixels->area(), {area.left, area.top});
}

bool DrillSession::decorationShows() {
    const ui::Rect rowAbove{clientOrigin_.x, clientOrigin_.y - 1, clientSize.width, 1};
    const auto row = screen_driver::captureWindow(x_, window_, rowAbove);
    return row && isDecorated(*row, clientOrigin_);
}

std::optional<screen_driver::Image> DrillSession::capture() {
    if (compositor_)
        return capture(ui::Rect{0, 0, clientSize.width, clientSize.height});
    return screen_driver::captureWindow(x_, window_);
}

std::optional<screen_driver::Image> DrillSession::captureScreen() {
    return screen_driver::captureWindow(x_, x_.root());
}

bool DrillSession::pressKey(unsigned long keysym) {
    return screen_driver::focusWindow(x_, window_) && screen_driver::pressKey(x_, keysym);
}

std::optional<ConfirmationBox> DrillSession::findConfirmation() {
    if (compositor_) {
        const auto output = screen_driver::captureWindow(x_, window_);
        const auto area = output ? findNewDialog(*output, faceBefore_) : std::nullopt;
        return area ? std::optional(ConfirmationBox{window_, *area}) : std::nullopt;
    }
    const auto box = screen_driver::findWindowByCaption(x_, confirmationTitle);
    const auto geometry = box ? screen_driver::windowGeometry(x_, *box) : std::nullopt;
    if (!geometry)
        return std::nullopt;
    return ConfirmationBox{*box, {0, 0, geometry->width, geometry->height}};
}

std::optional<screen_driver::Image> DrillSession::captureBox(const ConfirmationBox& box) {
    return screen_driver::captureWindow(x_, box.window, box.area);
}

bool DrillSession::pressKeyIn(const ConfirmationBox& box, unsigned long keysym) {
    return screen_driver::focusWindow(x_, box.window) && screen_driver::pressKey(x_, keysym);
}

bool DrillSession::requestClose() {
    return !compositor_ && screen_driver::requestClose(x_, window_);
}

} // namespace drill_screen
