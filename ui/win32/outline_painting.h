#pragma once

#include "ui/win32/device_scale.h"

#include <windows.h>

namespace ui {
class Shape;
}

namespace win32ui {

// Draws a shape's outline with its pen, inside its bounds, without filling it, in device pixels
// at the scale: a solid rectangle as the four bands its pen covers, any other outline stroked
// along its path with a geometric pen (dots as long as the pen is wide, with gaps as long).
void paintOutline(HDC context, const ui::Shape& shape, const DeviceScale& scale);

} // namespace win32ui
