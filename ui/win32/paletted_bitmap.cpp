#include "ui/win32/paletted_bitmap.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace win32ui {

namespace {

constexpr std::size_t tableSize = 256;

// A bitmap information header followed by its colour table.
struct PalettedInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colors[tableSize];
};

} // namespace

PalettedBitmap PalettedBitmap::copyOf(const DeviceBitmap& bitmap, const RECT& part) {
    const int width = part.right - part.left;
    const int height = part.bottom - part.top;
    if (bitmap.isNull() || width <= 0 || height <= 0)
        return {};
    // Each colour's index in the table, in the order the rows meet them.
    std::unordered_map<std::uint32_t, BYTE> indices;
    PalettedInfo info{};
    std::vector<BYTE> indexed(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row =
            bitmap.pixels() + static_cast<std::size_t>(part.top + y) * bitmap.width() + part.left;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t color = row[x] & 0x00FFFFFF;
            auto found = indices.find(color);
            if (found == indices.end()) {
                if (indices.size() == tableSize)
                    return {};
                const auto index = static_cast<BYTE>(indices.size());
                info.colors[index] = {static_cast<BYTE>(color), static_cast<BYTE>(color >> 8),
                                      static_cast<BYTE>(color >> 16), 0};
                found = indices.emplace(color, index).first;
            }
            indexed[static_cast<std::size_t>(y) * width + x] = found->second;
        }
    }

    info.header.biSize = sizeof(info.header);
    info.header.biWidth = width;
    info.header.biHeight = -height; // top-down
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    info.header.biCompression = BI_RGB;
    info.header.biClrUsed = static_cast<DWORD>(indices.size());
    void* bits = nullptr;
    PalettedBitmap made;
    made.bitmap_ = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info),
                                    DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!made.bitmap_)
        return {};
    made.context_ = CreateCompatibleDC(nullptr);
    if (!made.context_) {
        made.release();
        return {};
    }
    made.replaced_ = SelectObject(made.context_, made.bitmap_);
    made.width_ = width;
    made.height_ = height;
    // Rows of an 8-bit bitmap are padded to four bytes.
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    for (int y = 0; y < height; ++y) {
        const BYTE* from = indexed.data() + static_cast<std::size_t>(y) * width;
        std::copy(from, from + width, static_cast<BYTE*>(bits) + y * stride);
    }
    return made;
}

PalettedBitmap::~PalettedBitmap() {
    release();
}

PalettedBitmap::PalettedBitmap(PalettedBitmap&& other) noexcept {
    *this = std::move(other);
}

PalettedBitmap& PalettedBitmap::operator=(PalettedBitmap&& other) noexcept {
    if (this != &other) {
        release();
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        context_ = std::exchange(other.context_, nullptr);
        bitmap_ = std::exchange(other.bitmap_, nullptr);
        replaced_ = std::exchange(other.replaced_, nullptr);
    }
    return *this;
}

void PalettedBitmap::drawAt(HDC target, int left, int top) const {
    if (context_)
        BitBlt(target, left, top, width_, height_, context_, 0, 0, SRCCOPY);
}

void PalettedBitmap::release() {
    if (context_) {
        SelectObject(context_, replaced_);
        DeleteDC(context_);
    }
    if (bitmap_)
        DeleteObject(bitmap_);
    context_ = nullptr;
    bitmap_ = nullptr;
    width_ = height_ = 0;
}

} // namespace win32ui
