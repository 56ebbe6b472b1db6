// The Win32 runtime's kept large lines: a line drawn through the cache, directly, as it is kept
// and from what it kept, leaves exactly the pixels TextOutW leaves, whatever lies beneath it and
// however the paint is clipped, and a line kept in one colour is not copied for another.
#include "ui/font.h"
#include "ui/win32/device_bitmap.h"
#include "ui/win32/font_book.h"
#include "ui/win32/glyph_run_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int width = 320;
constexpr int height = 200;
constexpr COLORREF white = RGB(255, 255, 255);
constexpr POINT origin{20, 10};

win32ui::FontBook& fonts() {
    static win32ui::FontBook book{std::filesystem::path(KESTROVA_KAI_FONT_FOLDER)};
    return book;
}

ui::Font largeFont(ui::Color color, int pixelHeight = 133) {
    return {u"Arial", pixelHeight, color, ui::Charset::ansi};
}

// What lies beneath the line before it is drawn.
using Beneath = std::function<void(HDC)>;

void whiteOnly(HDC) {}

// A grey bar across where the line's ink falls, as another element's ink beneath a transparent
// label.
void greyBar(HDC context) {
    const RECT bar{0, 60, width, 80};
    SetDCBrushColor(context, RGB(128, 128, 128));
    FillRect(context, &bar, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

struct Case {
    const char* name;
    std::wstring text;
    Beneath beneath;
    RECT clip; // in the bitmap's pixels
};

// A white bitmap with what lies beneath drawn, then the line drawn by draw, clipped and with its
// font and colour selected as the window's painter selects them.
std::vector<std::uint32_t> painted(const Case& c, const ui::Font& font,
                                   const std::function<void(HDC)>& draw) {
    win32ui::DeviceBitmap bitmap(width, height);
    const HDC context = bitmap.context();
    const RECT all{0, 0, width, height};
    SetDCBrushColor(context, white);
    FillRect(context, &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    c.beneath(context);
    const int saved = SaveDC(context);
    IntersectClipRect(context, c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
    SelectObject(context, fonts().fontFor(font).font);
    SetTextColor(context, RGB(font.color.red, font.color.green, font.color.blue));
    SetBkMode(context, TRANSPARENT);
    SetTextAlign(context, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    draw(context);
    RestoreDC(context, saved);
    GdiFlush();
    return {bitmap.pixels(), bitmap.pixels() + width * height};
}

std::vector<std::uint32_t> drawnByGdi(const Case& c, const ui::Font& font) {
    return painted(c, font, [&](HDC context) {
        TextOutW(context, origin.x, origin.y, c.text.c_str(), static_cast<int>(c.text.size()));
    });
}

std::vector<std::uint32_t> drawnThrough(win32ui::GlyphRunCache& cache, const Case& c,
                                        const ui::Font& font) {
    return painted(c, font, [&](HDC context) {
        cache.drawLine(context, origin.x, origin.y, c.text, font, white);
    });
}

int differingPixels(const std::vector<std::uint32_t>& one,
                    const std::vector<std::uint32_t>& other) {
    int differing = 0;
    for (std::size_t i = 0; i < one.size(); ++i)
        differing += (one[i] & 0xFFFFFF) != (other[i] & 0xFFFFFF);
    return differing;
}

int inkedPixels(const std::vector<std::uint32_t>& pixels) {
    int inked = 0;
    for (const std::uint32_t pixel : pixels)
        inked += (pixel & 0xFFFFFF) != 0xFFFFFF;
    return inked;
}

TEST(Win32GlyphRunCache, DrawsTheLinesPixelsAsGdiDoesFirstAndFromWhatItKept) {
    const Case cases[] = {
        {"on white", L"Qg", whiteOnly, {0, 0, width, height}},
        {"over another element's ink", L"Qg", greyBar, {0, 0, width, height}},
        {"clipped to its top half", L"Qg", whiteOnly, {0, 0, width, 70}},
        {"clipped where it starts", L"Qg", whiteOnly, {60, 0, width, height}},
        {"a tick in a large size", L"\u2714", whiteOnly, {0, 0, width, height}},
        {"spaces only, no ink", L"  ", whiteOnly, {0, 0, width, height}},
    };
    const ui::Font blue = largeFont(ui::colors::blue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win32ui::GlyphRunCache cache;
        const auto byGdi = drawnByGdi(c, blue);
        // Drawn directly the first time, kept the second, copied from then on.
        for (const char* time : {"first", "second", "third"})
            EXPECT_EQ(differingPixels(drawnThrough(cache, c, blue), byGdi), 0) << time;
    }
}

TEST(Win32GlyphRunCache, KeepsEachColourAndSizeApart) {
    const Case onWhite{"on white", L"Qg", whiteOnly, {0, 0, width, height}};
    win32ui::GlyphRunCache cache;
    const ui::Font blue = largeFont(ui::colors::blue);
    const ui::Font red = largeFont(ui::colors::red);
    const ui::Font smaller = largeFont(ui::colors::blue, 96);
    drawnThrough(cache, onWhite, blue);
    drawnThrough(cache, onWhite, blue);
    const auto redByGdi = drawnByGdi(onWhite, red);
    ASSERT_GT(inkedPixels(redByGdi), 0);
    drawnThrough(cache, onWhite, red);
    EXPECT_EQ(differingPixels(drawnThrough(cache, onWhite, red), redByGdi), 0);
    drawnThrough(cache, onWhite, smaller);
    EXPECT_EQ(differingPixels(drawnThrough(cache, onWhite, smaller), drawnByGdi(onWhite, smaller)),
              0);
    // The first colour is still kept as it was drawn.
    EXPECT_EQ(differingPixels(drawnThrough(cache, onWhite, blue), drawnByGdi(onWhite, blue)), 0);
}

} // namespace
