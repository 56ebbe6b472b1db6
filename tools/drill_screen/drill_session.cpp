#include "tools/drill_screen/drill_session.h"

#include "tools/drill_screen/compositor_screen.h"
#include "tools/drill_screen/drill_screen.h"
#include "tools/screen_driver/key_input.h"
#include "tools/screen_driver/polling.h"
#include "tools/screen_driver/window_capture.h"
#include "tools/screen_driver/window_lookup.h"
#include "tools/screen_driver/wine_program.h"

#include <algorithm>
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

constexpr int standardDpi = 96;
// Under Wine the screen leaves room for the window with its frame at the density it is told.
ui::Size wineScreen(int dpi, ui::Size client) {
    const int scale = dpi / standardDpi;
    return {std::max(screen_driver::standardScreen.width, (client.width + 200) * scale),
            std::max(screen_driver::standardScreen.height, (client.height + 200) * scale)};
}
ui::Rect moved(ui::Rect area, ui::Point by) {
    return {area.left + by.x, area.top + by.y, area.width, area.height};
}

} // namespace

DrillSession::DrillSession(Desktop desktop, std::chrono::milliseconds startTimeout, ui::Size screen,
                           const WindowLayout& layout)
    : desktop_(desktop), layout_(layout), display_(startTimeout, screen), x_(display_.name()) {}

DrillSession::DrillSession(const std::string& program, Desktop desktop,
                           const std::optional<std::filesystem::path>& programOutput,
                           std::chrono::milliseconds startTimeout, const ProgramWindow& window)
    : DrillSession(desktop, startTimeout, screen_driver::standardScreen, window.layout) {
    if (desktop_ == Desktop::wayland)
        compositor_ = std::make_unique<screen_driver::WaylandCompositor>(
            x_, display_.name(), compositorOutput, startTimeout);
    started_ = std::chrono::steady_clock::now();
    auto environment = programEnvironment(display_.name(), compositor_.get());
    if (window.dataHome)
        environment["XDG_DATA_HOME"] = window.dataHome->string();
    program_ = std::make_unique<screen_driver::ChildProcess>(program, window.arguments, environment,
                                                             programOutput);

    if (compositor_) {
        window_ = compositor_->outputWindow();
        // The compositor draws its pointer into its output, in the middle at first: over the
        // panel along the output's top it lies over no window.
        screen_driver::movePointer(x_, window_, pointerOverPanel);
        // The output takes the X focus before the program's window maps. Given with the first
        // key instead, the focus moving from the pointer's window to the output made the
        // compositor take its keyboard focus from the window and give it back, and that key
        // was at times lost.
        screen_driver::focusWindow(x_, window_);
        findClientInOutput(startTimeout);
        return;
    }
    findWindowOnDisplay(startTimeout);
}

DrillSession::DrillSession(const std::string& program, const WineRun& wine,
                           const std::optional<std::filesystem::path>& programOutput,
                           std::chrono::milliseconds startTimeout, const ProgramWindow& window)
    : DrillSession(Desktop::wine, startTimeout, wineScreen(wine.dpi, window.layout.client),
                   window.layout) {
    wine_ = wine;
    scale_ = wine.dpi / standardDpi;
    windowManager_ = std::make_unique<screen_driver::ChildProcess>(
        "openbox", std::vector<std::string>{"--sm-disable"},
        screen_driver::ChildProcess::EnvironmentChanges{{"DISPLAY", display_.name()}},
        std::filesystem::path("/dev/null"));
    screen_driver::setWineDpi(wine, programOutput);
    started_ = std::chrono::steady_clock::now();
    program_ = screen_driver::startUnderWine(wine, program, window.arguments, display_.name(),
                                             programOutput);
    findWindowOnDisplay(startTimeout);
}

void DrillSession::findWindowOnDisplay(std::chrono::milliseconds timeout) {
    const auto found = screen_driver::pollFor(timeout, windowPollInterval, [&] {
        return program_->hasExited() ? std::optional<Window>{}
                                     : screen_driver::findWindowByCaption(x_, layout_.caption);
    });
    if (!found)
        throw std::runtime_error(program_->hasExited()
                                     ? "the program ended before its window showed"
                                     : "no window captioned \"" + std::string(layout_.caption) +
                                           "\" showed");
    window_ = *found;
}

DrillSession::~DrillSession() {
    // The program goes before the compositor it shows in.
    program_.reset();
    if (wine_)
        screen_driver::endWineServer(*wine_);
    compositor_.reset();
    windowManager_.reset();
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
    const ui::Rect shown{area.left * scale_, area.top * scale_, area.width * scale_,
                         area.height * scale_};
    const auto pixels = screen_driver::captureWindow(x_, window_, moved(shown, clientOrigin_));
    if (!pixels || (compositor_ && !decorationShows()))
        return std::nullopt;
    return atStandardDensity(*pixels, area);
}

screen_driver::Image DrillSession::atStandardDensity(const screen_driver::Image& shown,
                                                     ui::Rect area) const {
    std::vector<screen_driver::Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x)
            pixels.push_back(shown.at({shown.area().left + x * scale_ + scale_ / 2,
                                       shown.area().top + y * scale_ + scale_ / 2}));
    }
    return screen_driver::Image(area, std::move(pixels));
}

bool DrillSession::decorationShows() {
    const ui::Rect rowAbove{clientOrigin_.x, clientOrigin_.y - 1, clientSize.width, 1};
    const auto row = screen_driver::captureWindow(x_, window_, rowAbove);
    return row && isDecorated(*row, clientOrigin_);
}

std::optional<screen_driver::Image> DrillSession::capture() {
    if (compositor_)
        return capture(ui::Rect{0, 0, clientSize.width, clientSize.height});
    const auto shown = screen_driver::captureWindow(x_, window_);
    if (!shown || scale_ == 1)
        return shown;
    return atStandardDensity(*shown, {0, 0, shown->width() / scale_, shown->height() / scale_});
}

std::optional<screen_driver::Image> DrillSession::captureAsShown() {
    if (compositor_)
        return capture();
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
