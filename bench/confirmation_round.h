#pragma once

#include "tools/screen_driver/x_connection.h"

#include <chrono>
#include <string>

namespace bench {

// The confirmation box's title, as the drill and the reference windows show it.
inline const std::string confirmationTitle = "你確定要離開嗎？";

// One confirmation box as a user meets it: ESC into the window, then, once the box shows, Escape
// into the box (its Cancel), until the box is gone again. False when a step did not come within
// timeout.
bool openAndCancelBox(screen_driver::XConnection& x, Window window,
                      std::chrono::milliseconds timeout);

} // namespace bench
