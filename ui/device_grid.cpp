#include "ui/device_grid.h"

#include <algorithm>
#include <cmath>

namespace ui {

DeviceGrid::DeviceGrid(Size picture, const Rect& drawn, double devicePixelRatio, Point origin)
    : drawn_(drawn), ratio_(devicePixelRatio), origin_(origin),
      scaleX_(static_cast<double>(drawn.width) / picture.width),
      scaleY_(static_cast<double>(drawn.height) / picture.height) {}

double DeviceGrid::deviceX(double x) const {
    return (drawn_.left + x * scaleX_) * ratio_ - origin_.x;
}

double DeviceGrid::deviceY(double y) const {
    return (drawn_.top + y * scaleY_) * ratio_ - origin_.y;
}

Point DeviceGrid::corner(PointF p) const {
    return {static_cast<int>(std::lround(deviceX(p.x))),
            static_cast<int>(std::lround(deviceY(p.y)))};
}

Rect DeviceGrid::area(const Rect& r) const {
    const Point topLeft = corner({double(r.left), double(r.top)});
    const Point bottomRight = corner({double(r.right()), double(r.bottom())});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Point DeviceGrid::centrePixel(Point p) const {
    return {static_cast<int>(std::floor(deviceX(p.x + 0.5))),
            static_cast<int>(std::floor(deviceY(p.y + 0.5)))};
}

Rect DeviceGrid::pixelsBetween(Point from, Point to) const {
    const Point a = centrePixel(from);
    const Point b = centrePixel(to);
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x, b.x) + 1 - left, std::max(a.y, b.y) + 1 - top};
}

} // namespace ui
