#pragma once

#include "ui/color.h"
#include "ui/geometry.h"

#include <cstdint>
#include <vector>

namespace screen_driver {

// A pixel as the X server gives it.
using Rgb = ui::Color;

// Parses "#RRGGBB" at compile time.
consteval Rgb rgb(const char (&hex)[8]) {
    const auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    const auto byte = [&](int at) {
        return static_cast<std::uint8_t>(digit(hex[at]) * 16 + digit(hex[at + 1]));
    };
    return {byte(1), byte(3), byte(5)};
}

// A colour within tolerance of target on every channel. Text is drawn with smoothed edges,
// so ink is recognised by closeness to its colour, not by an exact match.
bool isNear(Rgb colour, Rgb target, int tolerance);

// Pixels read from a window; area says which part of the window they show.
class Image {
public:
    Image() = default;
    Image(ui::Rect area, std::vector<Rgb> pixels);

    ui::Rect area() const { return area_; }
    int width() const { return area_.width; }
    int height() const { return area_.height; }
    // At a point of the window (not of the image); the point must lie inside area().
    Rgb at(ui::Point windowPoint) const;
    const std::vector<Rgb>& pixels() const { return pixels_; }
    // The pixels of part (which must lie inside area()) as an image of their own whose area
    // starts at origin: the pixels of a window read out of a picture of the whole screen.
    Image part(ui::Rect part, ui::Point origin = {}) const;

private:
    ui::Rect area_;
    std::vector<Rgb> pixels_;
};

} // namespace screen_driver
