#include "ui/qt/bitmap_conversion.h"

#include <QPainter>

namespace qtui {

QImage toQImage(const ui::Bitmap& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            const ui::Color color = bitmap.pixel(x, y);
            line[x] = qRgb(color.red, color.green, color.blue);
        }
    }
    return image;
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
