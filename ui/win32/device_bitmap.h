#pragma once

#include "ui/win32/pixel_image.h"

#include <windows.h>

#include <cstdint>

namespace win32ui {

// A 32-bit top-down device-independent bitmap selected into a memory device context of its
// own, so it can be drawn into with GDI and copied to the window.
class DeviceBitmap {
public:
    DeviceBitmap() = default;
    DeviceBitmap(int width, int height);
    explicit DeviceBitmap(const PixelImage& image);
    ~DeviceBitmap();
    DeviceBitmap(DeviceBitmap&& other) noexcept;
    DeviceBitmap& operator=(DeviceBitmap&& other) noexcept;

    bool isNull() const { return context_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    HDC context() const { return context_; }
    // The pixels, row after row from the top, as 0x00RRGGBB.
    std::uint32_t* pixels() const { return pixels_; }

    // Copies the bitmap's pixels to the context with its top left corner there.
    void drawAt(HDC target, int left, int top) const;

private:
    void release();

    int width_ = 0;
    int height_ = 0;
    HDC context_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ replaced_ = nullptr;
    std::uint32_t* pixels_ = nullptr;
};

} // namespace win32ui
