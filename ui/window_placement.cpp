/*
 * Centres a window on the screen, clamped to the work area's top-left: a 2000-wide window on a
 * 1920-wide screen gets -40, raised to the desktop's left.
 */
#include "ui/window_placement.h"

#include <algorithm>

namespace ui {

Point centredTopLeft(const Rect& screen, const Rect& desktop, Size outerSize) {
    const int left = screen.left + (screen.width - outerSize.width) / 2;
    const int top = screen.top + (screen.height - outerSize.height) / 2;
    return {std::max(left, desktop.left), std::max(top, desktop.top)};
}

} // namespace ui
