#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>
#include <optional>

// Reading a rendered window: what lies in an area, told apart from the white of the window.
namespace image_probe {

using PixelTest = std::function<bool(QColor)>;

bool isWhite(QColor color);
bool isInk(QColor color);  // anything but the window's white
bool isDark(QColor color); // black text and its darker edges, not bright colours
// Close to a colour, allowing for the blending at a glyph's edges.
PixelTest near(QColor color, int tolerance = 60);

int count(const QImage& image, const QRect& area, const PixelTest& test);
bool all(const QImage& image, const QRect& area, const PixelTest& test);
// The smallest rectangle holding every pixel of the area that passes the test.
std::optional<QRect> extent(const QImage& image, const QRect& area, const PixelTest& test);
// The area's pixels, as a picture of their own.
QImage crop(const QImage& image, const QRect& area);
// Black where a pixel passes the test, white elsewhere.
QImage mask(const QImage& image, const PixelTest& test);

} // namespace image_probe
