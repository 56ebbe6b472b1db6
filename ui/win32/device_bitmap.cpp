#include "ui/win32/device_bitmap.h"

#include <algorithm>
#include <utility>

namespace win32ui {

DeviceBitmap::DeviceBitmap(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap_)
        return;
    context_ = CreateCompatibleDC(nullptr);
    if (!context_) {
        release();
        return;
    }
    replaced_ = SelectObject(context_, bitmap_);
    width_ = width;
    height_ = height;
    pixels_ = static_cast<std::uint32_t*>(bits);
}

DeviceBitmap::DeviceBitmap(const PixelImage& image) : DeviceBitmap(image.width, image.height) {
    if (pixels_)
        std::copy(image.pixels.begin(), image.pixels.end(), pixels_);
}

DeviceBitmap::~DeviceBitmap() {
    release();
}

DeviceBitmap::DeviceBitmap(DeviceBitmap&& other) noexcept {
    *this = std::move(other);
}

DeviceBitmap& DeviceBitmap::operator=(DeviceBitmap&& other) noexcept {
    if (this != &other) {
        release();
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        context_ = std::exchange(other.context_, nullptr);
        bitmap_ = std::exchange(other.bitmap_, nullptr);
        replaced_ = std::exchange(other.replaced_, nullptr);
        pixels_ = std::exchange(other.pixels_, nullptr);
    }
    return *this;
}

void DeviceBitmap::drawAt(HDC target, int left, int top) const {
    if (context_)
        BitBlt(target, left, top, width_, height_, context_, 0, 0, SRCCOPY);
}

void DeviceBitmap::release() {
    if (context_) {
        SelectObject(context_, replaced_);
        DeleteDC(context_);
    }
    if (bitmap_)
        DeleteObject(bitmap_);
    context_ = nullptr;
    bitmap_ = nullptr;
    pixels_ = nullptr;
    width_ = height_ = 0;
}

} // namespace win32ui
