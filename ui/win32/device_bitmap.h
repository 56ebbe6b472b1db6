#pragma once

#include "ui/win32/pixel_image.h"

#include <windows.h>

#include <cstdint>
#include <span>

namespace win32ui {

// A 32-bit top-down device-independent bitmap selected into a memory device context of its
// own, so it can be drawn into with GDI and copied to the window.
class DeviceBitmap {
public:
    DeviceBitmap() = default;
    DeviceBitmap(int width, int height);
    explicit DeviceBitmap(const PixelImage& image);
    // An 8-bit bitmap with that colour table (at most 256 colours), its pixels the colours'
    // indices: up to 256 colours, exactly, in a quarter of the memory. GDI copies it to another
    // bitmap through its table.
    static DeviceBitmap withColourTable(int width, int height, std::span<const RGBQUAD> colours);
    ~DeviceBitmap();
    DeviceBitmap(DeviceBitmap&& other) noexcept;
    DeviceBitmap& operator=(DeviceBitmap&& other) noexcept;

    bool isNull() const { return context_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    HDC context() const { return context_; }
    // The pixels, row after row from the top, as 0x00RRGGBB; null in a bitmap with a colour
    // table.
    std::uint32_t* pixels() const {
        return bitsPerPixel_ == 32 ? static_cast<std::uint32_t*>(bits_) : nullptr;
    }
    // A bitmap with a colour table: its rows from the top, each stride() bytes apart, a byte (the
    // colour's index) a pixel; null in a 32-bit bitmap.
    std::uint8_t* indexRows() const {
        return bitsPerPixel_ == 8 ? static_cast<std::uint8_t*>(bits_) : nullptr;
    }
    int stride() const { return (width_ * bitsPerPixel_ / 8 + 3) & ~3; }

    // Copies the bitmap's pixels to the context with its top left corner there.
    void drawAt(HDC target, int left, int top) const;

private:
    // A top-down bitmap of the header's size and depth, with the colour table that follows it.
    explicit DeviceBitmap(const BITMAPINFO& info);
    void release();

    int width_ = 0;
    int height_ = 0;
    HDC context_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ replaced_ = nullptr;
    int bitsPerPixel_ = 0;
    void* bits_ = nullptr;
};

} // namespace win32ui
