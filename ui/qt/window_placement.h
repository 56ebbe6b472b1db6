#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace qtui {

// Where a window of that outer size goes to be centred on the screen: half the room left over
// on each axis, but no further left or up than the desktop's work area starts.
QPoint centredTopLeft(const QRect& screen, const QRect& desktop, const QSize& outerSize);

} // namespace qtui
