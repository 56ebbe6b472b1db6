#pragma once

#include "tools/screen_driver/x_connection.h"
#include "ui/geometry.h"

#include <optional>
#include <string>

namespace screen_driver {

// The caption of a window in UTF-8: _NET_WM_NAME where set, else WM_NAME; empty when it has
// neither (or is gone).
std::string windowCaption(XConnection& x, Window window);

// The first viewable window, anywhere in the server's window tree, whose caption is exactly
// caption. Windows that are created but not shown (or hidden again) are passed over.
std::optional<Window> findWindowByCaption(XConnection& x, const std::string& caption);

// The first viewable window whose caption starts with start.
std::optional<Window> findWindowByCaptionStart(XConnection& x, const std::string& start);

// The window's place on the screen and its size; nullopt once it is gone.
std::optional<ui::Rect> windowGeometry(XConnection& x, Window window);

} // namespace screen_driver
