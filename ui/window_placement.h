#pragma once

#include "ui/geometry.h"

namespace ui {

// Where a window of that outer size goes to be centred on the screen: half the room left over
// on each axis, but no further left or up than the desktop's work area starts. All in the
// screen's pixels.
Point centredTopLeft(const Rect& screen, const Rect& desktop, Size outerSize);

} // namespace ui
