#pragma once

#include "tools/screen_driver/image.h"
#include "tools/screen_driver/x_connection.h"
#include "ui/geometry.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace bench {

// How to tell that a window shows its first painted frame: it is on screen, a point that only
// the window's own background covers shows that colour (an unpainted window shows whatever lies
// beneath it), and a known element shows ink of its colour.
struct FrameSign {
    std::string caption;
    ui::Point backgroundPoint;
    screen_driver::Rgb backgroundColour;
    ui::Rect inkArea;
    screen_driver::Rgb inkColour;
};

// Polls the X server until the window captioned as the sign says shows it; the time it was first
// seen, or nullopt when it is not seen within timeout or the program has ended.
std::optional<std::chrono::steady_clock::time_point>
waitForFirstFrame(screen_driver::XConnection& x, const FrameSign& sign,
                  std::chrono::milliseconds timeout, const std::function<bool()>& programEnded);

} // namespace bench
