#include "image_probe.h"

#include <cstdlib>

namespace image_probe {

bool isWhite(QColor color) {
    return color == QColor(Qt::white);
}

bool isInk(QColor color) {
    return !isWhite(color);
}

bool isDark(QColor color) {
    constexpr int darkest = 100;
    return color.red() < darkest && color.green() < darkest && color.blue() < darkest;
}

PixelTest near(QColor color, int tolerance) {
    return [color, tolerance](QColor pixel) {
        return std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                   std::abs(pixel.blue() - color.blue()) <=
               tolerance;
    };
}

int count(const QImage& image, const QRect& area, const PixelTest& test) {
    int found = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            found += test(image.pixelColor(x, y)) ? 1 : 0;
    return found;
}

bool all(const QImage& image, const QRect& area, const PixelTest& test) {
    return count(image, area, test) ==
           area.intersected(image.rect()).width() * area.intersected(image.rect()).height();
}

std::optional<QRect> extent(const QImage& image, const QRect& area, const PixelTest& test) {
    std::optional<QRect> found;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (test(image.pixelColor(x, y)))
                found = found ? found->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    return found;
}

QImage crop(const QImage& image, const QRect& area) {
    return image.copy(area).convertToFormat(QImage::Format_RGB32);
}

QImage mask(const QImage& image, const PixelTest& test) {
    QImage masked(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            masked.setPixelColor(x, y, test(image.pixelColor(x, y)) ? Qt::black : Qt::white);
    return masked;
}

} // namespace image_probe
