#pragma once

#include "ui/color.h"

#include <vector>

namespace ui {

// A true-colour picture with pixel access. Copying a bitmap copies its pixels.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color background = colors::white);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isNull() const { return width_ == 0 || height_ == 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Reading or writing outside the picture is a programming error; callers check contains().
    Color pixel(int x, int y) const { return pixels_[index(x, y)]; }
    void setPixel(int x, int y, Color color) { pixels_[index(x, y)] = color; }

    // The pixels row after row from the top, each row width() pixels from the left with no
    // padding: a packed picture of three bytes a pixel (red, green, blue), as a toolkit takes
    // it in one call.
    const Color* packedRows() const { return pixels_.data(); }

    // Fills the inclusive pixel ranges x0..x1, y0..y1, clipped to the picture.
    void fillRect(int x0, int y0, int x1, int y1, Color color);

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace ui
