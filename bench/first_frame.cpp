#include "bench/first_frame.h"

#include "tools/screen_driver/window_capture.h"
#include "tools/screen_driver/window_lookup.h"

#include <algorithm>
#include <thread>

namespace bench {

namespace {

using namespace std::chrono_literals;

// Short, since the poll's period bounds the resolution of the start-up time; each poll is a
// few round trips to the server.
constexpr auto pollInterval = 1ms;
// Ink is drawn with smoothed edges; its core pixels come this close to the colour.
constexpr int colourTolerance = 48;

bool showsSign(screen_driver::XConnection& x, Window window, const FrameSign& sign) {
    const auto background = screen_driver::captureWindow(
        x, window, {sign.backgroundPoint.x, sign.backgroundPoint.y, 1, 1});
    if (!background || !screen_driver::isNear(background->at(sign.backgroundPoint),
                                              sign.backgroundColour, colourTolerance))
        return false;
    const auto ink = screen_driver::captureWindow(x, window, sign.inkArea);
    return ink && std::ranges::any_of(ink->pixels(), [&](screen_driver::Rgb pixel) {
               return screen_driver::isNear(pixel, sign.inkColour, colourTolerance);
           });
}

} // namespace

std::optional<std::chrono::steady_clock::time_point>
waitForFirstFrame(screen_driver::XConnection& x, const FrameSign& sign,
                  std::chrono::milliseconds timeout, const std::function<bool()>& programEnded) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::optional<Window> window;
    while (std::chrono::steady_clock::now() < deadline && !programEnded()) {
        // The window is looked up until it shows, then only its pixels are read.
        if (!window)
            window = screen_driver::findWindowByCaption(x, sign.caption);
        if (window && showsSign(x, *window, sign))
            return std::chrono::steady_clock::now();
        std::this_thread::sleep_for(pollInterval);
    }
    return std::nullopt;
}

} // namespace bench
