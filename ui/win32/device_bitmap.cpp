/*
 * Builds GDI bitmaps, each selected into a memory device context of its own. Every public
 * constructor funnels into the private BITMAPINFO constructor, which leaves the object null (no
 * context) on a non-positive size or any GDI failure. The 32-bit form comes from a width and
 * height, or from a PixelImage copied in; the 8-bit form carries a colour table laid right after
 * its header. release() puts the context's original object back before deleting both handles, and
 * moves hand the handles over, leaving the source null.
 */
#include "ui/win32/device_bitmap.h"

#include <algorithm>
#include <utility>

namespace win32ui {

namespace {

BITMAPINFOHEADER topDownHeader(int width, int height, WORD bitsPerPixel) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = -height; // top-down
    header.biPlanes = 1;
    header.biBitCount = bitsPerPixel;
    header.biCompression = BI_RGB;
    return header;
}

constexpr std::size_t largestColourTable = 256;

// A bitmap information header followed by a colour table.
struct InfoWithColourTable {
    BITMAPINFOHEADER header;
    RGBQUAD colours[largestColourTable];
};

} // namespace

DeviceBitmap::DeviceBitmap(int width, int height)
    : DeviceBitmap(BITMAPINFO{topDownHeader(width, height, 32), {}}) {}

DeviceBitmap DeviceBitmap::withColourTable(int width, int height,
                                           std::span<const RGBQUAD> colours) {
    // An empty table, or one over 256 entries, would not fit InfoWithColourTable's array, so the
    // result is then a null bitmap.
    if (colours.empty() || colours.size() > largestColourTable)
        return {};
    InfoWithColourTable info{topDownHeader(width, height, 8), {}};
    // biClrUsed tells GDI how many entries follow; for example, 16 colours leave the other 240
    // slots zeroed and unread.
    info.header.biClrUsed = static_cast<DWORD>(colours.size());
    std::copy(colours.begin(), colours.end(), info.colours);
    // Header and table sit next to each other, the layout BITMAPINFO expects, its one-entry
    // bmiColors array running on into the table.
    return DeviceBitmap(*reinterpret_cast<const BITMAPINFO*>(&info));
}

DeviceBitmap::DeviceBitmap(const BITMAPINFO& info) {
    const int width = info.bmiHeader.biWidth;
    // Headers made here are always top-down, so biHeight is negative and its negation is the row
    // count.
    const int height = -info.bmiHeader.biHeight;
    if (width <= 0 || height <= 0)
        return;
    void* bits = nullptr;
    // With DIB_RGB_COLORS the table entries are read as RGB values; GDI allocates the pixel memory
    // and returns it in bits.
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap_)
        return;
    context_ = CreateCompatibleDC(nullptr);
    if (!context_) {
        release();
        return;
    }
    // The context's own bitmap is kept so that release() can select it back before deleting the
    // context.
    replaced_ = SelectObject(context_, bitmap_);
    width_ = width;
    height_ = height;
    bitsPerPixel_ = info.bmiHeader.biBitCount;
    bits_ = bits;
}

DeviceBitmap::DeviceBitmap(const PixelImage& image) : DeviceBitmap(image.width, image.height) {
    // A 32-bit row is exactly width * 4 bytes, so the image's pixels copy straight in with no
    // padding; a failed bitmap has null pixels and copies nothing.
    if (std::uint32_t* pixels = this->pixels())
        std::copy(image.pixels.begin(), image.pixels.end(), pixels);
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
        bitsPerPixel_ = std::exchange(other.bitsPerPixel_, 0);
        bits_ = std::exchange(other.bits_, nullptr);
    }
    return *this;
}

void DeviceBitmap::drawAt(HDC target, int left, int top) const {
    if (context_)
        BitBlt(target, left, top, width_, height_, context_, 0, 0, SRCCOPY);
}

void DeviceBitmap::release() {
    if (context_) {
        // A bitmap still selected into a context cannot be deleted, so the original object goes
        // back first.
        SelectObject(context_, replaced_);
        DeleteDC(context_);
    }
    if (bitmap_)
        DeleteObject(bitmap_);
    context_ = nullptr;
    bitmap_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = bitsPerPixel_ = 0;
}

} // namespace win32ui
