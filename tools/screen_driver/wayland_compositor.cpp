#include "tools/screen_driver/wayland_compositor.h"

#include "tools/screen_driver/polling.h"
#include "tools/screen_driver/window_lookup.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace screen_driver {

namespace {

using namespace std::chrono_literals;

constexpr const char* socketForClients = "kestrova-wayland";
constexpr const char* logName = "weston.log";
constexpr const char* configurationName = "weston.ini";
// Windows appear, take the focus and go at once, with no animation: what the output shows is
// what the clients have drawn, not a box fading out over the window beneath it.
constexpr const char* configuration = "[shell]\n"
                                      "animation=none\n"
                                      "close-animation=none\n"
                                      "startup-animation=none\n"
                                      "focus-animation=none\n";
// The X backend captions its output windows so; the first output is "screen0".
constexpr const char* outputCaptionStart = "Weston Compositor";
constexpr auto startPollInterval = 20ms;

// A new folder only we may enter, as a Wayland runtime folder must be.
std::filesystem::path makePrivateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-wayland-XXXXXX");
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a runtime folder for the Wayland compositor");
    return pattern;
}

std::filesystem::path writeConfiguration(const std::filesystem::path& folder) {
    const auto file = folder / configurationName;
    std::ofstream out(file);
    out << configuration;
    if (!out.flush())
        throw std::runtime_error("cannot write the Wayland compositor's configuration");
    return file;
}

std::string lastLines(const std::filesystem::path& file) {
    constexpr std::size_t shown = 1500;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    return all.size() > shown ? all.substr(all.size() - shown) : all;
}

} // namespace

WaylandCompositor::WaylandCompositor(XConnection& x, const std::string& xDisplayName,
                                     ui::Size outputSize, std::chrono::milliseconds startTimeout)
    : runtimeFolder_(makePrivateFolder()), socketName_(socketForClients) {
    try {
        // A configuration of our own, no screen saver or lock after idle time, no GPU needed.
        server_ = std::make_unique<ChildProcess>(
            "weston",
            std::vector<std::string>{"--config=" + writeConfiguration(runtimeFolder_).string(),
                                     "--backend=x11-backend.so", "--socket=" + socketName_,
                                     "--width=" + std::to_string(outputSize.width),
                                     "--height=" + std::to_string(outputSize.height),
                                     "--use-pixman", "--idle-time=0"},
            ChildProcess::EnvironmentChanges{{"DISPLAY", xDisplayName},
                                             {"XDG_RUNTIME_DIR", runtimeFolder_.string()},
                                             {"WAYLAND_DISPLAY", std::nullopt},
                                             {"WAYLAND_SOCKET", std::nullopt}},
            runtimeFolder_ / logName);
        const auto failure = [&](const std::string& what) {
            return std::runtime_error(what + "; its log ends:\n" +
                                      lastLines(runtimeFolder_ / logName));
        };
        const auto output =
            pollFor(startTimeout, startPollInterval, [&]() -> std::optional<Window> {
                if (server_->hasExited())
                    throw failure("weston ended as it started");
                if (!std::filesystem::exists(runtimeFolder_ / socketName_))
                    return std::nullopt;
                return findWindowByCaptionStart(x, outputCaptionStart);
            });
        if (!output)
            throw failure("weston did not show its output in time");
        outputWindow_ = *output;
    } catch (...) {
        server_.reset();
        std::filesystem::remove_all(runtimeFolder_);
        throw;
    }
}

WaylandCompositor::~WaylandCompositor() {
    server_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(runtimeFolder_, ignored);
}

} // namespace screen_driver
