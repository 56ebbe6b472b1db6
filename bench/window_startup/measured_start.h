#pragma once

#include "bench/window_startup/started_program.h"
#include "tools/screen_driver/x_connection.h"

#include <string>

namespace window_startup {

// The boxes opened and cancelled after the first, over which a box's memory growth is taken.
inline constexpr int laterBoxes = 100;

// What one start of a program measured: its start-up always; its resident memory, what its
// boxes leave and its processor when the run goes on past the first frame.
struct MeasuredStart {
    double startupMs = 0;
    double residentKib = 0;
    double residentAfterBoxKib = 0;
    double growthPerBoxKib = 0;
    double processorPercent = 0;
};

// Starts the program on the display and measures it; a run of its first frame alone (a
// warm-up, or a start-up compared on its own) stops there.
MeasuredStart measureStart(const StartedProgram& program, const std::string& display,
                           screen_driver::XConnection& x, bool firstFrameOnly);

} // namespace window_startup
