#include "tools/screen_driver/window_capture.h"

#include "tools/screen_driver/window_lookup.h"

#include <X11/Xutil.h>

#include <bit>

namespace screen_driver {

namespace {

// One colour channel of a pixel value, scaled to 8 bits whatever the visual's depth.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long maximum = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / maximum);
}

} // namespace

std::optional<Image> captureWindow(XConnection& x, Window window, ui::Rect area) {
    XImage* image = XGetImage(x.display(), window, area.left, area.top, area.width, area.height,
                              AllPlanes, ZPixmap);
    const bool failed = x.syncAndTakeError();
    if (!image || failed) {
        if (image)
            XDestroyImage(image);
        return std::nullopt;
    }
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
    for (int row = 0; row < area.height; ++row) {
        for (int column = 0; column < area.width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            pixels.push_back({channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                              channel(pixel, image->blue_mask)});
        }
    }
    XDestroyImage(image);
    return Image(area, std::move(pixels));
}

std::optional<Image> captureWindow(XConnection& x, Window window) {
    const auto geometry = windowGeometry(x, window);
    if (!geometry)
        return std::nullopt;
    return captureWindow(x, window, {0, 0, geometry->width, geometry->height});
}

} // namespace screen_driver
