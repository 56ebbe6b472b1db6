#pragma once

#include "ui/geometry.h"
#include "ui/win32/device_bitmap.h"
#include "ui/win32/device_scale.h"

#include <cstdint>
#include <unordered_map>

namespace ui {
class Picture;
}

namespace win32ui {

class BuiltInPictures;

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
    explicit PictureStore(BuiltInPictures& builtIn) : builtIn_(builtIn) {}

    const DeviceBitmap& imageFor(const ui::Picture& picture, const DeviceScale& scale);

private:
    DeviceBitmap make(const ui::Picture& picture, const DeviceScale& scale) const;

    struct Entry {
        std::uint64_t revision;
        ui::Rect drawnRect;
        unsigned dpi;
        DeviceBitmap image;
    };
    BuiltInPictures& builtIn_;
    std::unordered_map<const ui::Picture*, Entry> entries_;
};

} // namespace win32ui
