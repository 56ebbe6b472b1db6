#pragma once

#include <string_view>

// Tells the user one line beside the window, "kestrova: " first: on standard error, or, for a
// Windows program started where no console or file takes its standard error (from the Start
// menu), on the system's debug output. The line is UTF-8.
void tellUser(std::string_view line);
