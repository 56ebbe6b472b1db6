#pragma once

#include <cstdint>
#include <vector>

namespace win32ui {

// Pixels as GDI's 32-bit device-independent bitmaps hold them: 0x00RRGGBB, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool isNull() const { return width <= 0 || height <= 0; }
};

// The image scaled to that size by area averaging: each pixel of the copy is the mean of the
// part of the image it covers, so a picture shrunk many times over keeps its shading and
// shows no jagged edges.
PixelImage scaledByAreaAveraging(const PixelImage& image, int width, int height);

} // namespace win32ui
