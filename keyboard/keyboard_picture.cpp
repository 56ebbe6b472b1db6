#include "keyboard/keyboard_picture.h"

#include "keyboard/key_caps.h"
#include "keyboard/pixel_font.h"

#include <iterator>
#include <string_view>

namespace keyboard {

namespace {

constexpr ui::Color background = ui::colors::white;
constexpr ui::Color ink = ui::colors::black;
constexpr ui::Color shadow = ui::colors::gray;
constexpr ui::Color highlight = ui::colors::silver;

constexpr int bevelWidth = 2;
constexpr int lineWidth = 2;

struct Span {
    int left;
    int top;
    int right;
    int bottom;
};

// The black areas the keys are set into; each block's outline is what stays black around its
// keys, the lines between keys what stays between them.
constexpr Span blocks[] = {
    {16, 12, 41, 37},     // Esc
    {64, 12, 161, 37},    // F1 to F4
    {172, 12, 269, 37},   // F5 to F8
    {280, 12, 377, 37},   // F9 to F12
    {16, 42, 377, 163},   // main block
    {388, 12, 461, 37},   // Print Scrn, Scroll Lock, Pause
    {388, 42, 461, 91},   // editing keys
    {412, 114, 437, 139}, // up arrow
    {388, 138, 461, 163}, // left, down and right arrows
    {472, 42, 569, 163},  // numeric keypad
};

constexpr Span frame = {2, 2, 582, 167};
constexpr int frameCorner = 8;

struct Lamp {
    int left;
    int right;
    std::u16string_view first;
    std::u16string_view second;
};

constexpr Lamp lamps[] = {
    {476, 503, u"Num", u"Lock"},
    {506, 535, u"Caps", u"Lock"},
    {538, 565, u"Scroll", u"Lock"},
};
constexpr int lampTop = 15;
constexpr int lampLabelTop = 16;
constexpr int lampLabelLineHeight = 7;
constexpr int lampRule = 29;
constexpr int lampBottom = 33;

void fill(ui::Bitmap& bitmap, const Span& span, ui::Color color) {
    bitmap.fillRect(span.left, span.top, span.right, span.bottom, color);
}

// A 2 px line around the picture whose corners are cut off by diagonals.
void drawFrame(ui::Bitmap& bitmap) {
    const Span& f = frame;
    bitmap.fillRect(f.left + frameCorner, f.top, f.right - frameCorner, f.top + lineWidth - 1, ink);
    bitmap.fillRect(f.left + frameCorner, f.bottom - lineWidth + 1, f.right - frameCorner, f.bottom,
                    ink);
    bitmap.fillRect(f.left, f.top + frameCorner, f.left + lineWidth - 1, f.bottom - frameCorner,
                    ink);
    bitmap.fillRect(f.right - lineWidth + 1, f.top + frameCorner, f.right, f.bottom - frameCorner,
                    ink);
    for (int step = 0; step <= frameCorner; ++step) {
        const int inset = frameCorner - step;
        // Three pixels across a diagonal look as thick as the 2 px lines it joins.
        for (int across = 0; across <= lineWidth; ++across) {
            bitmap.setPixel(f.left + step + across, f.top + inset, ink);
            bitmap.setPixel(f.right - step - across, f.top + inset, ink);
            bitmap.setPixel(f.left + step + across, f.bottom - inset, ink);
            bitmap.setPixel(f.right - step - across, f.bottom - inset, ink);
        }
    }
}

// A light strip left of each face part, a dark strip right of it and a dark band under it; the
// faces go on top, so the parts of an L-shaped key join into one white face.
void drawKeyCap(ui::Bitmap& bitmap, const KeyCap& cap) {
    for (const ui::Rect& part : cap.face) {
        const int right = part.right() - 1;
        const int bottom = part.bottom() - 1;
        bitmap.fillRect(part.left - bevelWidth, part.top, part.left - 1, bottom, highlight);
        bitmap.fillRect(right + 1, part.top, right + bevelWidth, bottom, shadow);
        bitmap.fillRect(part.left - bevelWidth, bottom + 1, right + bevelWidth,
                        bottom + cap.bandHeight, shadow);
    }
    for (const ui::Rect& part : cap.face)
        bitmap.fillRect(part.left, part.top, part.right() - 1, part.bottom() - 1, background);

    const ui::Rect& anchor = cap.face.back();
    for (const Legend& legend : cap.legends)
        legend.font->drawText(bitmap, anchor.left + legend.dx, anchor.top + legend.dy, legend.text,
                              ink);
}

// Three fields in an outlined box, each with its name over a light rule and a white lamp strip.
void drawLampPanel(ui::Bitmap& bitmap) {
    const int left = lamps[0].left - lineWidth;
    const int right = lamps[std::size(lamps) - 1].right + lineWidth;
    bitmap.fillRect(left, lampTop - lineWidth, right, lampBottom + lineWidth, ink);
    const PixelFont& font = smallFont();
    for (const Lamp& lamp : lamps) {
        bitmap.fillRect(lamp.left, lampTop, lamp.right, lampBottom, background);
        bitmap.fillRect(lamp.left, lampRule, lamp.right, lampRule, highlight);
        const int width = lamp.right - lamp.left + 1;
        font.drawText(bitmap, lamp.left + (width - font.textWidth(lamp.first)) / 2, lampLabelTop,
                      lamp.first, ink);
        font.drawText(bitmap, lamp.left + (width - font.textWidth(lamp.second)) / 2,
                      lampLabelTop + lampLabelLineHeight, lamp.second, ink);
    }
}

} // namespace

ui::Bitmap drawKeyboardPicture() {
    ui::Bitmap picture(keyboardPictureWidth, keyboardPictureHeight, background);
    drawFrame(picture);
    for (const Span& block : blocks)
        fill(picture, block, ink);
    for (const KeyCap& cap : keyCaps())
        drawKeyCap(picture, cap);
    drawLampPanel(picture);
    return picture;
}

} // namespace keyboard
