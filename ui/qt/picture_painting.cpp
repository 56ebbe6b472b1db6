#include "ui/qt/picture_painting.h"

#include "ui/picture.h"
#include "ui/qt/picture_cache.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace qtui {

namespace {

bool isWhole(qreal factor) {
    constexpr qreal tolerance = 1e-6;
    return std::abs(factor - std::round(factor)) < tolerance;
}

} // namespace

void paintPicture(QPainter& painter, const ui::Picture& picture, PictureCache& cache) {
    const ui::Rect drawn = picture.drawnRect();
    if (picture.bitmap().isNull() || drawn.isEmpty())
        return;
    const qreal scale = painter.device()->devicePixelRatioF();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !isWhole(scale));
    painter.drawImage(QPoint(drawn.left, drawn.top), cache.imageFor(picture, scale));
    painter.restore();
}

} // namespace qtui
