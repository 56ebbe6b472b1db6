#pragma once

#include "tools/screen_driver/x_connection.h"

#include <string>

namespace window_startup {

// The first frames of the characters drill and of the practice (kestrova --practice) against the
// radical drill's, each program stopped there: with the run's new history, then all three with
// a year-long one in a home of their own; with the first, the typing window's first frame on its
// built-in text.
void measureDrillsAgainstRadicalDrill(const std::string& display, screen_driver::XConnection& x,
                                      int runs);

} // namespace window_startup
