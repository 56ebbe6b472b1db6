#include "tools/screen_driver/window_capture.h"

#include "tools/screen_driver/window_lookup.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace screen_driver {

namespace {

// One colour channel of a pixel value: where it lies in the value and how to scale it to 8 bits
// whatever the visual's depth.
class Channel {
public:
    explicit Channel(unsigned long mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0),
          maximum_(mask ? mask >> shift_ : 1) {}
    std::uint8_t of(unsigned long pixel) const {
        return static_cast<std::uint8_t>(((pixel & mask_) >> shift_) * 255 / maximum_);
    }

private:
    unsigned long mask_;
    int shift_;
    unsigned long maximum_;
};

// The pixel values of a row: straight from the image's memory where it holds 32-bit pixels in
// this machine's byte order (the usual case, and far faster), else through Xlib.
template <class Visit> void forEachPixelValue(XImage& image, Visit visit) {
    const bool direct =
        image.bits_per_pixel == 32 &&
        image.byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
    for (int row = 0; row < image.height; ++row) {
        const char* line = image.data + static_cast<std::ptrdiff_t>(row) * image.bytes_per_line;
        for (int column = 0; column < image.width; ++column) {
            if (direct) {
                std::uint32_t value;
                std::memcpy(&value, line + static_cast<std::ptrdiff_t>(column) * 4, sizeof value);
                visit(value);
            } else {
                visit(XGetPixel(&image, column, row));
            }
        }
    }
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
    const Channel red(image->red_mask), green(image->green_mask), blue(image->blue_mask);
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
    forEachPixelValue(*image, [&](unsigned long value) {
        pixels.push_back({red.of(value), green.of(value), blue.of(value)});
    });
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
