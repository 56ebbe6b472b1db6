#pragma once

#include "ui/geometry.h"

#include <QImage>

#include <unordered_map>

namespace ui {
class Picture;
}

namespace qtui {

// The pictures' bitmaps as images ready to draw at the top left of their drawn area, so a paint
// converts and scales a picture only when it changed.
//
// A picture at its natural size stays pixel for pixel, leaving the window's own scaling to the
// painter; a stretched one is scaled once, straight to the device's pixels, with area averaging.
//
// Every change of a picture's pixels marks its area dirty, and a picture shown again after a
// change while hidden marks it dirty too: forgetting the images that lie in each dirty area
// keeps the cache true to the model.
class PictureCache {
public:
    QImage imageFor(const ui::Picture& picture, qreal devicePixelRatio);
    void forgetIn(const ui::Rect& area);

private:
    struct Entry {
        ui::Rect drawnRect;
        qreal devicePixelRatio;
        QImage image;
    };
    std::unordered_map<const ui::Picture*, Entry> entries_;
};

} // namespace qtui
