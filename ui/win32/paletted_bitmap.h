#pragma once

#include "ui/win32/device_bitmap.h"

#include <windows.h>

namespace win32ui {

// An 8-bit device-independent bitmap with a colour table of its own, selected into a memory
// device context: up to 256 colours, exactly, in a quarter of a 32-bit bitmap's memory. GDI copies
// it to another bitmap through its table.
class PalettedBitmap {
public:
    PalettedBitmap() = default;
    // The part of the bitmap; a null one where the part holds more than 256 colours.
    static PalettedBitmap copyOf(const DeviceBitmap& bitmap, const RECT& part);
    ~PalettedBitmap();
    PalettedBitmap(PalettedBitmap&& other) noexcept;
    PalettedBitmap& operator=(PalettedBitmap&& other) noexcept;

    bool isNull() const { return context_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Copies the bitmap's pixels to the context with its top left corner there.
    void drawAt(HDC target, int left, int top) const;

private:
    void release();

    int width_ = 0;
    int height_ = 0;
    HDC context_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ replaced_ = nullptr;
};

} // namespace win32ui
