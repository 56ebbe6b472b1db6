#pragma once

#include "ui/geometry.h"
#include "ui/win32/device_bitmap.h"
#include "ui/win32/device_scale.h"

#include <cstdint>
#include <future>
#include <string>
#include <unordered_map>

namespace ui {
class Picture;
}

namespace win32ui {

// The pictures as device bitmaps ready to copy to the top left of their drawn area, so a paint
// converts, scales or draws a picture only when it changed.
//
// A bitmap at the window's base density is copied pixel for pixel; at other densities a picture
// with a drawing (the keyboard) is drawn from its shapes, so it stays sharp, and any other is
// scaled by area averaging, straight to the device's pixels. A built-in picture is decoded and
// scaled once for each density it is shown at.
//
// A bitmap is made again only when the picture's pixels (its revision), its drawn area or the
// density changed.
class PictureStore {
public:
    const DeviceBitmap& imageFor(const ui::Picture& picture, const DeviceScale& scale);

    // Starts decoding the built-in picture on a thread of its own, so that it is ready by the
    // first paint: decoding takes a good part of the start-up under Wine, where the imaging
    // libraries load slowly, and the window is made meanwhile.
    void decodeAhead(const std::string& name);

private:
    DeviceBitmap make(const ui::Picture& picture, const DeviceScale& scale);
    // The whole built-in picture: decoded ahead, once, else now.
    PixelImage decoded(const std::string& name);

    struct Entry {
        std::uint64_t revision;
        ui::Rect drawnRect;
        unsigned dpi;
        DeviceBitmap image;
    };
    std::unordered_map<const ui::Picture*, Entry> entries_;
    std::unordered_map<std::string, std::future<PixelImage>> decodingAhead_;
};

} // namespace win32ui
