#include "ui/bitmap.h"

#include <algorithm>

namespace ui {

Bitmap::Bitmap(int width, int height, Color background)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background) {}

void Bitmap::fillRect(int x0, int y0, int x1, int y1, Color color) {
    const int left = std::max(x0, 0);
    const int right = std::min(x1, width_ - 1);
    const int top = std::max(y0, 0);
    const int bottom = std::min(y1, height_ - 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            setPixel(x, y, color);
}

} // namespace ui
