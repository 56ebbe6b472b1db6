#pragma once

#include "tools/screen_driver/x_connection.h"
#include "ui/geometry.h"

#include <X11/keysym.h>

#include <string_view>

namespace screen_driver {

// Raises the window and gives it the keyboard focus, as a window manager would on a click;
// true when the server took it. Without a window manager nobody else does this.
bool focusWindow(XConnection& x, Window window);

// Moves the pointer to a point of the window, as real pointer motion (XTEST); true when the
// server took it.
bool movePointer(XConnection& x, Window window, ui::Point point);

// Asks the window to close, as a window manager does when its close button is clicked
// (WM_DELETE_WINDOW); true when the request was sent.
bool requestClose(XConnection& x, Window window);

// Presses and releases the key that carries keysym, with Shift held when the keysym is on the
// key's shifted level, as real key events (XTEST) to whichever window has the focus. False
// when the keyboard map has no key for it.
bool pressKey(XConnection& x, KeySym keysym);

// Types each character of a Latin-1 text, one key press at a time.
bool typeText(XConnection& x, std::string_view latin1);

} // namespace screen_driver
