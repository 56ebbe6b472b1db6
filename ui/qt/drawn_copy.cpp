/*
 * Makes opaque copies of pictures at the device size they are drawn at for a given pixel density.
 */
#include "ui/qt/drawn_copy.h"

#include <QPainter>

namespace qtui {

namespace {

QImage opaque(const QImage& picture) {
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage flattened(picture.size(), QImage::Format_RGB32);
    // White shows through wherever the picture is transparent, because the painter draws it over
    // this fill.
    flattened.fill(Qt::white);
    QPainter painter(&flattened);
    painter.drawImage(0, 0, picture);
    return flattened;
}

} // namespace

QSize deviceSizeOf(const ui::Rect& area, qreal devicePixelRatio) {
    // Each side is rounded on its own: 33 pixels at ratio 1.5 give 49.5, which rounds to 50.
    return {qRound(area.width * devicePixelRatio), qRound(area.height * devicePixelRatio)};
}

QImage drawnCopy(const QImage& picture, QSize deviceSize) {
    QImage image = opaque(picture);
    if (image.isNull() || image.size() == deviceSize)
        return image;
    return image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace qtui
