#pragma once

#include "tools/screen_driver/image.h"
#include "tools/screen_driver/x_connection.h"

#include <optional>

namespace screen_driver {

// Reads the pixels of an area of a window as the X server shows them: where another window
// lies over it, that window's pixels. Nullopt when the window is gone or not on screen.
std::optional<Image> captureWindow(XConnection& x, Window window, ui::Rect area);

// The whole window.
std::optional<Image> captureWindow(XConnection& x, Window window);

} // namespace screen_driver
