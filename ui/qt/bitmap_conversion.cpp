#include "ui/qt/bitmap_conversion.h"

#include <QPainter>

namespace qtui {

QImage toQImage(const ui::Bitmap& bitmap) {
    if (bitmap.isNull())
        return {};
    // The bitmap's packed rows, wrapped without a copy and converted in one call.
    constexpr int bytesPerPixel = 3;
    const QImage packed(reinterpret_cast<const uchar*>(bitmap.packedRows()), bitmap.width(),
                        bitmap.height(), bitmap.width() * bytesPerPixel, QImage::Format_RGB888);
    return packed.convertToFormat(QImage::Format_RGB32);
}

ui::Bitmap toBitmap(const QImage& image) {
    if (image.isNull())
        return {};
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    ui::Bitmap bitmap(opaque.width(), opaque.height());
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0; x < opaque.width(); ++x)
            bitmap.setPixel(x, y, ui::Color::fromRgb(line[x] & 0xFFFFFF));
    }
    return bitmap;
}

} // namespace qtui
