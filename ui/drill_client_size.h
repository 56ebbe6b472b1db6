#pragma once

#include "ui/geometry.h"

// The client size of the radical drill's window, which the windows of the other drills share.
inline constexpr ui::Size drillClientSize{687, 498};
