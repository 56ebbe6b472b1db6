#pragma once

#include "ui/geometry.h"

#include <QImage>
#include <QSize>

namespace qtui {

// How many device pixels an area of the window covers at that pixel density.
QSize deviceSizeOf(const ui::Rect& area, qreal devicePixelRatio);

// The picture as it is drawn at that size in device pixels: opaque (flattened onto white where
// it has transparency) and scaled to the size with area averaging. The program makes its copies
// with this, and the build makes the copies it stores with this too, so both are the same pixels.
QImage drawnCopy(const QImage& picture, QSize deviceSize);

} // namespace qtui
