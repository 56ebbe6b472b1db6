#pragma once

#include "ui/bitmap.h"

#include <QImage>

namespace qtui {

// An opaque true-colour image with the bitmap's pixels.
QImage toQImage(const ui::Bitmap& bitmap);

} // namespace qtui
