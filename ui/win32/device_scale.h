#pragma once

#include "ui/geometry.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace win32ui {

// The window's device pixels at its density: the model's 96-dpi pixels times dpi / 96. A
// rectangle's edges are each rounded to the nearest device pixel edge, so rectangles that meet
// in the model meet on the device.
class DeviceScale {
public:
    static constexpr unsigned baseDpi = USER_DEFAULT_SCREEN_DPI;

    explicit DeviceScale(unsigned dpi = baseDpi) : dpi_(dpi == 0 ? baseDpi : dpi) {}

    unsigned dpi() const { return dpi_; }
    double factor() const { return static_cast<double>(dpi_) / baseDpi; }
    bool isOne() const { return dpi_ == baseDpi; }

    int device(double pixels) const { return static_cast<int>(std::lround(pixels * factor())); }
    // A length of at least one device pixel, such as a pen's width.
    int thickness(int pixels) const { return std::max(device(pixels), 1); }
    RECT device(const ui::Rect& r) const {
        return {device(r.left), device(r.top), device(r.right()), device(r.bottom())};
    }
    // The model's pixels that cover the device rectangle.
    ui::Rect covering(const RECT& r) const {
        const int left = static_cast<int>(std::floor(r.left / factor()));
        const int top = static_cast<int>(std::floor(r.top / factor()));
        const int right = static_cast<int>(std::ceil(r.right / factor()));
        const int bottom = static_cast<int>(std::ceil(r.bottom / factor()));
        return {left, top, right - left, bottom - top};
    }
    // A device length in the model's pixels.
    int model(int devicePixels) const {
        return static_cast<int>(std::lround(devicePixels / factor()));
    }

private:
    unsigned dpi_;
};

} // namespace win32ui
