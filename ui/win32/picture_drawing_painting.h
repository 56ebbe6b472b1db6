#pragma once

#include "ui/win32/device_scale.h"

#include <windows.h>

namespace ui {
class Picture;
}

namespace win32ui {

// Draws a picture's drawing (see ui::PictureDrawing) into the part of the element its bitmap
// covers, in device pixels at that scale, shifted so that the device point origin lands on the
// context's 0, 0: rectangles and polygon corners on whole device pixels, thin lines one device
// pixel wide, and areas that mirror the bitmap in the colours its pixels have now. The picture
// must have a drawing.
void paintPictureDrawing(HDC context, const ui::Picture& picture, const DeviceScale& scale,
                         POINT origin);

} // namespace win32ui
