#include "keyboard/keyboard_canvas.h"

#include "keyboard/key_caps.h"
#include "keyboard/key_layout.h"
#include "keyboard/keyboard_picture.h"

#include <iterator>

namespace keyboard {

namespace {

using layout::face;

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

    ui::Rect rect() const { return face(left, right, top, bottom); }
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

// A light strip left of each face part, a dark strip right of it and a dark band under it; the
// faces go on top, so the parts of an L-shaped key join into one white face.
void drawKeyCap(KeyboardCanvas& canvas, const KeyCap& cap) {
    for (const ui::Rect& part : cap.face) {
        const int right = part.right() - 1;
        const int bottom = part.bottom() - 1;
        canvas.fill(face(part.left - bevelWidth, part.left - 1, part.top, bottom), highlight);
        canvas.fill(face(right + 1, right + bevelWidth, part.top, bottom), shadow);
        canvas.fill(
            face(part.left - bevelWidth, right + bevelWidth, bottom + 1, bottom + cap.bandHeight),
            shadow);
    }
    for (const ui::Rect& part : cap.face)
        canvas.face(part, cap.faceSeed);

    const ui::Rect& anchor = cap.face.back();
    for (const Legend& legend : cap.legends)
        canvas.text(anchor.left + legend.dx, anchor.top + legend.dy, *legend.font, legend.text,
                    ink);
}

// Three fields in an outlined box, each with its name over a light rule and a white lamp strip.
void drawLampPanel(KeyboardCanvas& canvas) {
    const int left = lamps[0].left - lineWidth;
    const int right = lamps[std::size(lamps) - 1].right + lineWidth;
    canvas.fill(face(left, right, lampTop - lineWidth, lampBottom + lineWidth), ink);
    const PixelFont& font = smallFont();
    for (const Lamp& lamp : lamps) {
        canvas.fill(face(lamp.left, lamp.right, lampTop, lampBottom), background);
        canvas.rule({lamp.left, lampRule}, {lamp.right, lampRule}, highlight);
        const int width = lamp.right - lamp.left + 1;
        canvas.text(lamp.left + (width - font.textWidth(lamp.first)) / 2, lampLabelTop, font,
                    lamp.first, ink);
        canvas.text(lamp.left + (width - font.textWidth(lamp.second)) / 2,
                    lampLabelTop + lampLabelLineHeight, font, lamp.second, ink);
    }
}

} // namespace

void drawKeyboard(KeyboardCanvas& canvas) {
    canvas.fill({0, 0, keyboardPictureWidth, keyboardPictureHeight}, background);
    canvas.cutCornerFrame(frame.rect(), frameCorner, lineWidth, ink);
    for (const Span& block : blocks)
        canvas.fill(block.rect(), ink);
    for (const KeyCap& cap : keyCaps())
        drawKeyCap(canvas, cap);
    drawLampPanel(canvas);
}

} // namespace keyboard
