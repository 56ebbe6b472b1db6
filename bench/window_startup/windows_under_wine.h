#pragma once

#include "tools/screen_driver/x_connection.h"

#include <string>

namespace window_startup {

// kestrova.exe (the program given) against the bare Win32 window, both under Wine, measured as
// the drill is: start-up and resident memory.
void measureWindowsUnderWine(const std::string& display, screen_driver::XConnection& x, int runs,
                             const std::string& program);

} // namespace window_startup
