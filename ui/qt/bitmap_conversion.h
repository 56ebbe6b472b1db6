#pragma once

#include "ui/bitmap.h"

#include <QImage>

namespace qtui {

// An opaque true-colour image with the bitmap's pixels.
QImage toQImage(const ui::Bitmap& bitmap);
// The image's pixels, flattened onto white where the image has transparency.
ui::Bitmap toBitmap(const QImage& image);

} // namespace qtui
