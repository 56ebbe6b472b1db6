/*
 * Draws the form's elements onto a device context in device pixels. Every model rectangle and font
 * height is scaled through scale_, fonts come from the shared font book, and text widths from the
 * shared measurer. Labels and input boxes save the context, clip to their bounds and restore it
 * afterwards, so the fonts, colours and clipping they set never reach later elements. Shapes and
 * pictures are handed to their own helpers.
 */
#include "ui/win32/gdi_element_painter.h"

#include "ui/font.h"
#include "ui/input_box.h"
#include "ui/label.h"
#include "ui/measured_texts.h"
#include "ui/picture.h"
#include "ui/text_lines.h"
#include "ui/win32/font_book.h"
#include "ui/win32/glyph_run_cache.h"
#include "ui/win32/outline_painting.h"
#include "ui/win32/picture_store.h"

namespace win32ui {

namespace {

COLORREF toColorRef(ui::Color color) {
    return RGB(color.red, color.green, color.blue);
}

LONG lineLeft(const RECT& box, ui::TextAlignment alignment, int lineWidth) {
    switch (alignment) {
    case ui::TextAlignment::left:
        return box.left;
    case ui::TextAlignment::centre:
        return box.left + (box.right - box.left - lineWidth) / 2;
    case ui::TextAlignment::right:
        // A line wider than the box starts left of it, and the clip cuts it.
        return box.right - lineWidth;
    }
    // Reached only for a value outside the enumeration.
    return box.left;
}

void fill(HDC context, const RECT& rect, COLORREF color) {
    SetDCBrushColor(context, color);
    FillRect(context, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

bool isEmpty(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// The gap between an edit box's frame and its text.
constexpr int textInset = 3;

} // namespace

GdiElementPainter::GdiElementPainter(HDC context, const DeviceScale& scale, const PaintTools& tools,
                                     COLORREF windowColor)
    : context_(context), scale_(scale), tools_(tools), windowColor_(windowColor) {}

ui::Font GdiElementPainter::deviceFont(const ui::Font& font) const {
    ui::Font scaled = font;
    scaled.pixelHeight = scale_.device(font.pixelHeight);
    return scaled;
}

const MatchedFont& GdiElementPainter::writeWith(const ui::Font& font) {
    const MatchedFont& matched = tools_.fonts.fontFor(font);
    // The font stays selected after the return; callers bracket their drawing with SaveDC and
    // RestoreDC.
    SelectObject(context_, matched.font);
    SetTextColor(context_, toColorRef(font.color));
    // TRANSPARENT leaves whatever was filled behind the glyphs.
    SetBkMode(context_, TRANSPARENT);
    SetTextAlign(context_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    return matched;
}

void GdiElementPainter::paint(const ui::Label& label) {
    const RECT box = scale_.device(label.bounds());
    if (isEmpty(box))
        return;
    const int saved = SaveDC(context_);
    IntersectClipRect(context_, box.left, box.top, box.right, box.bottom);
    if (label.opaque())
        fill(context_, box, windowColor_);

    // Lines are measured in the device's font too, so they are placed by the width they are
    // drawn at.
    const ui::Font font = deviceFont(label.font());
    const MatchedFont& matched = writeWith(font);

    const auto lines = ui::splitLines(label.caption());
    // long long keeps the line height times the line count, and the centring offset, from
    // overflowing int.
    const long long lineHeight = matched.lineHeight;
    long long top = box.top;
    if (label.centredVertically())
        top += (box.bottom - box.top - lineHeight * static_cast<long long>(lines.size())) / 2;
    for (std::u16string_view line : lines) {
        // Lines wholly below the label are clipped away; stop laying them out.
        if (top >= box.bottom)
            break;
        // Lines wholly above the box are not drawn but still move top down.
        if (top + lineHeight > box.top) {
            const std::wstring text = displayedText(matched, line);
            // The width is measured on the caption's own line in the device font, while the drawn
            // text may have its tick and cross replaced.
            const int width = tools_.texts.extentOf(font, line).width;
            tools_.glyphRuns.drawLine(context_, lineLeft(box, label.alignment(), width),
                                      static_cast<int>(top), text, font, windowColor_);
        }
        top += lineHeight;
    }
    RestoreDC(context_, saved);
}

void GdiElementPainter::paint(const ui::Shape& shape) {
    paintOutline(context_, shape, scale_);
}

void GdiElementPainter::paint(const ui::Picture& picture) {
    const RECT drawn = scale_.device(picture.drawnRect());
    if (isEmpty(drawn))
        return;
    // The picture store makes or reuses an image at this scale, drawn at the scaled rectangle's
    // top left.
    tools_.pictures.imageFor(picture, scale_).drawAt(context_, drawn.left, drawn.top);
}

void GdiElementPainter::paint(const ui::InputBox& box) {
    const RECT field = scale_.device(box.bounds());
    if (isEmpty(field))
        return;
    const int saved = SaveDC(context_);
    IntersectClipRect(context_, field.left, field.top, field.right, field.bottom);
    fill(context_, field, toColorRef(ui::colors::white));
    // The border runs inside the box, one model pixel from each edge: a box of one pixel
    // across (the input box shrunk at start-up) has no room for it and shows white.
    if (box.bounds().width > 1 && box.bounds().height > 1) {
        SetDCBrushColor(context_, toColorRef(ui::colors::gray));
        FrameRect(context_, &field, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }

    const MatchedFont& matched = writeWith(deviceFont(box.font()));
    const std::wstring text = displayedText(matched, box.text());
    // Centres one line vertically; text taller than the field starts above it and is clipped.
    const int top = field.top + (field.bottom - field.top - matched.lineHeight) / 2;
    // The inset is scaled like everything else: 3 model pixels become 5 device pixels at 144 dpi,
    // since 4.5 rounds away from zero.
    TextOutW(context_, field.left + scale_.device(textInset), top, text.c_str(),
             static_cast<int>(text.size()));
    RestoreDC(context_, saved);
}

} // namespace win32ui
