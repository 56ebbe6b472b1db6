/*
 * Compares pixels by channel and reads an Image by window coordinates: at() subtracts the image's
 * own top-left corner, then indexes the pixels row by row.
 */
#include "tools/screen_driver/image.h"

#include <cstdlib>
#include <utility>

namespace screen_driver {

bool isNear(Rgb colour, Rgb target, int tolerance) {
    return std::abs(colour.red - target.red) <= tolerance &&
           std::abs(colour.green - target.green) <= tolerance &&
           std::abs(colour.blue - target.blue) <= tolerance;
}

Image::Image(ui::Rect area, std::vector<Rgb> pixels) : area_(area), pixels_(std::move(pixels)) {}

Rgb Image::at(ui::Point windowPoint) const {
    const int x = windowPoint.x - area_.left;
    const int y = windowPoint.y - area_.top;
    // For area left 10, top 20, width 100, the window point (15, 22) is row 2, column 5, so index
    // 2 * 100 + 5 = 205.
    return pixels_[static_cast<std::size_t>(y) * area_.width + x];
}

Image Image::part(ui::Rect part, ui::Point origin) const {
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(part.width) * part.height);
    for (int y = part.top; y < part.bottom(); ++y) {
        for (int x = part.left; x < part.right(); ++x)
            pixels.push_back(at({x, y}));
    }
    return Image({origin.x, origin.y, part.width, part.height}, std::move(pixels));
}

} // namespace screen_driver
