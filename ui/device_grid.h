#pragma once

#include "ui/geometry.h"
#include "ui/picture_drawing.h"

namespace ui {

// Where a picture's pixels fall on a device: its drawn area on the window (96-dpi pixels) at
// the device's density, the device point origin taken as the device's 0, 0. The picture's pixel
// edges are rounded to device pixel edges, so its rectangles stay sharp and meet without gaps
// whatever the density; a pixel's centre falls in the device pixel that holds it.
class DeviceGrid {
public:
    DeviceGrid(Size picture, const Rect& drawn, double devicePixelRatio, Point origin = {});

    // A point of the picture (0, 0 its top-left corner) on the device.
    double deviceX(double x) const;
    double deviceY(double y) const;

    // A pixel edge point of the picture, at the nearest device pixel corner.
    Point corner(PointF p) const;
    // The device pixels of a rectangle of the picture's pixels.
    Rect area(const Rect& r) const;
    // The device pixel holding the centre of a picture pixel.
    Point centrePixel(Point p) const;
    // The device pixels from the one holding from's centre to the one holding to's centre.
    Rect pixelsBetween(Point from, Point to) const;

private:
    Rect drawn_;
    double ratio_;
    Point origin_;
    double scaleX_;
    double scaleY_;
};

} // namespace ui
