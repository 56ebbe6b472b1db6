#include "tools/drill_screen/progress_session.h"

#include "history/history_recorder.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "tools/screen_driver/key_input.h"
#include "tools/screen_driver/polling.h"
#include "tools/screen_driver/window_capture.h"
#include "tools/screen_driver/window_lookup.h"

#include <algorithm>
#include <stdexcept>

namespace drill_screen {

using namespace std::chrono_literals;

namespace {

constexpr auto pollInterval = 20ms;
// The title's ink is dark text on the window's white.
constexpr int darkest = 100;

// The caption's characters all lie in the Basic Multilingual Plane.
std::string utf8(std::u16string_view text) {
    std::string encoded;
    for (const char16_t c : text) {
        if (c < 0x80) {
            encoded += static_cast<char>(c);
        } else if (c < 0x800) {
            encoded += static_cast<char>(0xC0 | (c >> 6));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            encoded += static_cast<char>(0xE0 | (c >> 12));
            encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return encoded;
}

screen_driver::ChildProcess::EnvironmentChanges environment(const std::string& display,
                                                            const std::filesystem::path& home) {
    auto changes = historyHome(home);
    changes["DISPLAY"] = display;
    changes["QT_QPA_PLATFORM"] = "xcb";
    changes["WAYLAND_DISPLAY"] = std::nullopt;
    return changes;
}

// The pixels of area that are not the window's white.
int inkIn(const screen_driver::Image& window, ui::Rect area) {
    int ink = 0;
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x)
            ink += window.at({x, y}) != ui::colors::white;
    return ink;
}

} // namespace

// An unpainted window shows black (or what lies beneath it): painted, the corner only the
// background covers is white and the title shows its dark ink.
bool isProgressPainted(const screen_driver::Image& window) {
    if (window.width() < progress::layout::windowSize.width)
        return false;
    const ui::Point backgroundCorner{progress::layout::windowSize.width - 2, 2};
    if (window.at(backgroundCorner) != ui::colors::white)
        return false;
    const ui::Rect title = progress::layout::title;
    for (int y = title.top; y < title.bottom(); ++y)
        for (int x = title.left; x < title.right(); ++x) {
            const screen_driver::Rgb pixel = window.at({x, y});
            if (std::max({pixel.red, pixel.green, pixel.blue}) < darkest)
                return true;
        }
    return false;
}

// The shown page's tab is filled with the tiles' grey; the other's is white inside its outline,
// behind its name.
bool showsCharactersPage(const screen_driver::Image& window) {
    return inkIn(window, progress::layout::charactersTab) >
           inkIn(window, progress::layout::radicalsTab);
}

WindowLayout progressWindowLayout() {
    static const std::string caption = progressWindowCaption();
    return {caption.c_str(), {}, {}, progress::layout::windowSize};
}

screen_driver::ChildProcess::EnvironmentChanges historyHome(const std::filesystem::path& home) {
    return {{"HOME", home.string()}, {"XDG_DATA_HOME", (home / ".local" / "share").string()}};
}

std::string progressWindowCaption() {
    return utf8(progress_texts::windowTitle);
}

std::filesystem::path historyFileUnder(const std::filesystem::path& home) {
    return home / ".local" / "share" / "kestrova" / history::historyFileName;
}

ProgressSession::ProgressSession(const std::string& program, const std::string& displayName,
                                 const std::filesystem::path& home,
                                 const std::optional<std::filesystem::path>& programOutput,
                                 std::chrono::milliseconds startTimeout)
    : x_(displayName),
      program_(program, {"--progress"}, environment(displayName, home), programOutput) {
    const std::string caption = progressWindowCaption();
    const auto found = screen_driver::pollFor(startTimeout, pollInterval, [&] {
        return program_.hasExited() ? std::optional<Window>{}
                                    : screen_driver::findWindowByCaption(x_, caption);
    });
    if (!found)
        throw std::runtime_error(program_.hasExited()
                                     ? "the program ended before the progress window showed"
                                     : "no progress window showed");
    window_ = *found;
}

bool ProgressSession::pressKey(unsigned long keysym) {
    return screen_driver::focusWindow(x_, window_) && screen_driver::pressKey(x_, keysym);
}

std::optional<screen_driver::Image>
ProgressSession::waitForFirstFrame(std::chrono::milliseconds timeout) {
    return screen_driver::pollFor(
        timeout, pollInterval, [&]() -> std::optional<screen_driver::Image> {
            auto window = screen_driver::captureWindow(x_, window_);
            return window && isProgressPainted(*window) ? window : std::nullopt;
        });
}

} // namespace drill_screen
