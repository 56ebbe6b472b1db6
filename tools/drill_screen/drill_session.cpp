#include "tools/drill_screen/drill_session.h"

#include "tools/drill_screen/drill_screen.h"
#include "tools/screen_driver/key_input.h"
#include "tools/screen_driver/polling.h"
#include "tools/screen_driver/window_capture.h"
#include "tools/screen_driver/window_lookup.h"

#include <stdexcept>

namespace drill_screen {

using namespace std::chrono_literals;

namespace {

constexpr auto windowPollInterval = 20ms;

// The program runs on the virtual display through Qt's X11 platform, with no input method
// between the keys and the window.
screen_driver::ChildProcess::EnvironmentChanges programEnvironment(const std::string& display) {
    return {{"DISPLAY", display},
            {"QT_QPA_PLATFORM", "xcb"},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"QT_IM_MODULE", std::nullopt},
            {"XMODIFIERS", std::nullopt}};
}

} // namespace

DrillSession::DrillSession(const std::string& program,
                           const std::optional<std::filesystem::path>& programOutput,
                           std::chrono::milliseconds startTimeout)
    : display_(startTimeout), x_(display_.name()), started_(std::chrono::steady_clock::now()),
      program_(program, {}, programEnvironment(display_.name()), programOutput) {
    const auto found = screen_driver::pollFor(startTimeout, windowPollInterval, [&] {
        return program_.hasExited() ? std::optional<Window>{}
                                    : screen_driver::findWindowByCaption(x_, windowCaption);
    });
    if (!found)
        throw std::runtime_error(program_.hasExited()
                                     ? "the program ended before its window showed"
                                     : "no window captioned \"" + std::string(windowCaption) +
                                           "\" showed");
    window_ = *found;
}

long long DrillSession::elapsedMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 started_)
        .count();
}

std::optional<screen_driver::Image> DrillSession::capture(ui::Rect area) {
    return screen_driver::captureWindow(x_, window_, area);
}

std::optional<screen_driver::Image> DrillSession::capture() {
    return screen_driver::captureWindow(x_, window_);
}

std::optional<screen_driver::Image> DrillSession::captureScreen() {
    return screen_driver::captureWindow(x_, x_.root());
}

bool DrillSession::pressKeyIn(Window target, unsigned long keysym) {
    return screen_driver::focusWindow(x_, target) && screen_driver::pressKey(x_, keysym);
}

} // namespace drill_screen
