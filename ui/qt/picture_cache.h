#pragma once

#include "ui/geometry.h"

#include <QImage>

#include <cstdint>
#include <unordered_map>

namespace ui {
class Picture;
}

namespace qtui {

// The pictures' bitmaps and built-in pictures as images ready to draw at the top left of their
// drawn area, so a paint converts and scales a picture only when it changed.
//
// A picture at its natural size stays pixel for pixel, leaving the window's own scaling to the
// painter; a stretched one is scaled once, straight to the device's pixels, with area averaging
// (drawnCopy), or taken from the build's copy at that size (see built_in_pictures.h).
//
// An image is made again only when the picture's pixels (its revision), its drawn area or the
// device's pixel ratio changed.
class PictureCache {
public:
    QImage imageFor(const ui::Picture& picture, qreal devicePixelRatio);

private:
    struct Entry {
        std::uint64_t revision;
        ui::Rect drawnRect;
        qreal devicePixelRatio;
        QImage image;
    };
    std::unordered_map<const ui::Picture*, Entry> entries_;
};

} // namespace qtui
