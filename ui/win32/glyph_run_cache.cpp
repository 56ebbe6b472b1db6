#include "ui/win32/glyph_run_cache.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace win32ui {

namespace {

// Lines up to this many device pixels high are left to GDI's own glyph cache.
constexpr int largestDrawnDirectly = 64;
// Enough for the radicals, the tick and the cross, and the characters of a few questions.
constexpr std::size_t keptRuns = 32;
// The most colours a bitmap with a colour table holds.
constexpr std::size_t largestColourTable = 256;

// A device-independent bitmap's pixel (0x00RRGGBB) of a colour.
std::uint32_t pixelOf(COLORREF color) {
    return (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
}

constexpr std::uint32_t colourBits = 0x00FFFFFF;

// The smallest rectangle holding every pixel that is not the background.
RECT inkOf(const DeviceBitmap& bitmap, std::uint32_t background) {
    RECT ink{bitmap.width(), bitmap.height(), -1, -1};
    for (int y = 0; y < bitmap.height(); ++y) {
        const std::uint32_t* row = bitmap.pixels() + static_cast<std::size_t>(y) * bitmap.width();
        for (int x = 0; x < bitmap.width(); ++x) {
            if ((row[x] & colourBits) == background)
                continue;
            ink.left = std::min<LONG>(ink.left, x);
            ink.right = std::max<LONG>(ink.right, x + 1);
            ink.top = std::min<LONG>(ink.top, y);
            ink.bottom = std::max<LONG>(ink.bottom, y + 1);
        }
    }
    return ink;
}

// The pixels of the device-independent bitmap a context draws into, if it draws into one.
struct DrawnPixels {
    const std::uint32_t* pixels;
    int width;
    int height;
};

std::optional<DrawnPixels> drawnPixelsOf(HDC context) {
    DIBSECTION section{};
    const auto bitmap = static_cast<HBITMAP>(GetCurrentObject(context, OBJ_BITMAP));
    if (!bitmap || GetObjectW(bitmap, sizeof(section), &section) != sizeof(section) ||
        section.dsBm.bmBits == nullptr || section.dsBm.bmBitsPixel != 32 ||
        section.dsBmih.biHeight >= 0) // only top-down bitmaps, as the window's frame is
        return std::nullopt;
    return DrawnPixels{static_cast<const std::uint32_t*>(section.dsBm.bmBits), section.dsBm.bmWidth,
                       section.dsBm.bmHeight};
}

// Whether every pixel of the logical rectangle that the context's clip leaves is the background.
bool liesOnBackground(HDC context, RECT area, std::uint32_t background) {
    RECT clip{};
    if (GetClipBox(context, &clip) == ERROR || !IntersectRect(&area, &area, &clip))
        return true; // nothing of it is drawn
    const std::optional<DrawnPixels> drawn = drawnPixelsOf(context);
    if (!drawn)
        return false;
    LPtoDP(context, reinterpret_cast<POINT*>(&area), 2);
    const int left = std::max<int>(area.left, 0);
    const int top = std::max<int>(area.top, 0);
    const int right = std::min<int>(area.right, drawn->width);
    const int bottom = std::min<int>(area.bottom, drawn->height);
    GdiFlush(); // what GDI has batched is in the pixels before they are read
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* row = drawn->pixels + static_cast<std::size_t>(y) * drawn->width;
        for (int x = left; x < right; ++x)
            if ((row[x] & colourBits) != background)
                return false;
    }
    return true;
}

// The part of the bitmap as a bitmap with a colour table of the colours it holds; a null one where
// it holds more than 256.
DeviceBitmap inItsColours(const DeviceBitmap& bitmap, const RECT& part) {
    const int width = part.right - part.left;
    const int height = part.bottom - part.top;
    std::unordered_map<std::uint32_t, std::uint8_t> indices;
    std::vector<RGBQUAD> colours;
    std::vector<std::uint8_t> indexed(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row =
            bitmap.pixels() + static_cast<std::size_t>(part.top + y) * bitmap.width() + part.left;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = row[x] & colourBits;
            auto found = indices.find(colour);
            if (found == indices.end()) {
                if (colours.size() == largestColourTable)
                    return {};
                found = indices.emplace(colour, static_cast<std::uint8_t>(colours.size())).first;
                colours.push_back({static_cast<BYTE>(colour), static_cast<BYTE>(colour >> 8),
                                   static_cast<BYTE>(colour >> 16), 0});
            }
            indexed[static_cast<std::size_t>(y) * width + x] = found->second;
        }
    }
    DeviceBitmap kept = DeviceBitmap::withColourTable(width, height, colours);
    if (std::uint8_t* rows = kept.indexRows())
        for (int y = 0; y < height; ++y)
            std::copy_n(indexed.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                        rows + static_cast<std::ptrdiff_t>(y) * kept.stride());
    return kept;
}

bool sameLook(const ui::Font& one, const ui::Font& other) {
    return one.face == other.face && one.pixelHeight == other.pixelHeight &&
           one.charset == other.charset && one.color == other.color;
}

} // namespace

void GlyphRunCache::drawLine(HDC context, int left, int top, const std::wstring& text,
                             const ui::Font& font, COLORREF background) {
    const auto drawDirectly = [&] {
        TextOutW(context, left, top, text.c_str(), static_cast<int>(text.size()));
    };
    if (text.empty() || font.pixelHeight <= largestDrawnDirectly)
        return drawDirectly();
    const Run& run = runFor(context, text, font, background);
    if (run.pixels.isNull())
        return drawDirectly();
    const RECT covered{left + run.offset.x, top + run.offset.y,
                       left + run.offset.x + run.pixels.width(),
                       top + run.offset.y + run.pixels.height()};
    if (!liesOnBackground(context, covered, pixelOf(background)))
        return drawDirectly();
    run.pixels.drawAt(context, covered.left, covered.top);
}

const GlyphRunCache::Run& GlyphRunCache::runFor(HDC context, const std::wstring& text,
                                                const ui::Font& font, COLORREF background) {
    for (auto run = runs_.begin(); run != runs_.end(); ++run) {
        if (run->text == text && run->background == background && sameLook(run->font, font)) {
            runs_.splice(runs_.begin(), runs_, run);
            if (!runs_.front().kept)
                keep(context, runs_.front());
            return runs_.front();
        }
    }
    // A line is kept when it is drawn the second time: what is drawn once (the first frame's
    // lines among them) costs nothing more than its drawing.
    if (runs_.size() == keptRuns)
        runs_.pop_back();
    runs_.push_front({text, font, background, {}, {}, false});
    return runs_.front();
}

void GlyphRunCache::keep(HDC context, Run& run) {
    run.kept = true;
    // Drawn with room around the line's extent for the antialiased edge and for glyphs whose ink
    // strays beyond their advance; cropped away again.
    const std::wstring& text = run.text;
    SIZE extent{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &extent);
    const int margin = run.font.pixelHeight / 2;
    DeviceBitmap drawn(extent.cx + 2 * margin, extent.cy + 2 * margin);
    if (drawn.isNull())
        return;
    const HDC into = drawn.context();
    const RECT all{0, 0, drawn.width(), drawn.height()};
    SetDCBrushColor(into, run.background);
    FillRect(into, &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    const HGDIOBJ before = SelectObject(into, GetCurrentObject(context, OBJ_FONT));
    SetTextColor(into, GetTextColor(context));
    SetBkMode(into, TRANSPARENT);
    SetTextAlign(into, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    TextOutW(into, margin, margin, text.c_str(), static_cast<int>(text.size()));
    SelectObject(into, before);
    GdiFlush();
    const RECT ink = inkOf(drawn, pixelOf(run.background));
    // Ink that reaches the drawing's edge may go on beyond it: such a line, and a line of spaces,
    // which has no ink, are drawn directly.
    const bool whole = ink.right > ink.left && ink.left > 0 && ink.top > 0 &&
                       ink.right < drawn.width() && ink.bottom < drawn.height();
    if (whole) {
        run.pixels = inItsColours(drawn, ink);
        run.offset = {ink.left - margin, ink.top - margin};
    }
}

} // namespace win32ui
