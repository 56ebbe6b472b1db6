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
    return pixels_[static_cast<std::size_t>(y) * area_.width + x];
}

} // namespace screen_driver
