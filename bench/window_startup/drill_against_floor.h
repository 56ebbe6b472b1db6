#pragma once

#include "tools/screen_driver/x_connection.h"

#include <optional>
#include <string>
#include <utility>

namespace window_startup {

// Another build of the drill and of its window held at level 41: its DRILL and
// HELD_LEVEL_WINDOW programs.
using EarlierBuild = std::pair<std::string, std::string>;

// The drill against the floor and the bare window: start-up, resident memory, what a
// confirmation box leaves, and the processor at the slowest and the fastest pace; the earlier
// build, when given, measured in the same runs and reported after.
void measureDrillAgainstFloor(const std::string& display, screen_driver::XConnection& x, int runs,
                              const std::optional<EarlierBuild>& earlier);

} // namespace window_startup
