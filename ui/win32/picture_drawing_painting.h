#pragma once

#include "ui/win32/device_scale.h"

#include <windows.h>

namespace ui {
class Bitmap;
class Picture;
struct PictureDrawing;
} // namespace ui

namespace win32ui {

// Draws the drawing of a bitmap shown over the drawn rectangle (96-dpi window pixels), in device
// pixels at that scale, shifted so that the device point origin lands on the context's 0, 0:
// rectangles and polygon corners on whole device pixels, thin lines one device pixel wide, and
// areas that mirror the bitmap in the colours its pixels have now.
void paintPictureDrawing(HDC context, const ui::Bitmap& bitmap, const ui::PictureDrawing& drawing,
                         const ui::Rect& drawn, const DeviceScale& scale, POINT origin);

// The same for a picture's drawing (see ui::PictureDrawing) into the part of the element its bitmap
// covers; a picture without a drawing draws nothing.
void paintPictureDrawing(HDC context, const ui::Picture& picture, const DeviceScale& scale,
                         POINT origin);

} // namespace win32ui
