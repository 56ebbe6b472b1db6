#pragma once

#include "ui/element_painter.h"
#include "ui/win32/device_scale.h"

#include <windows.h>

namespace ui {
class MeasuredTexts;
struct Font;
} // namespace ui

namespace win32ui {

class FontBook;
class GlyphRunCache;
struct MatchedFont;
class PictureStore;

// What a paint of the window draws with: the fonts, the measured lines, the large lines kept
// drawn and the pictures.
struct PaintTools {
    FontBook& fonts;
    ui::MeasuredTexts& texts;
    GlyphRunCache& glyphRuns;
    PictureStore& pictures;
};

// Draws the model's elements with GDI into a device context, in device pixels at the scale:
// - a label's caption, one line per line break, inside its bounds; an opaque label first fills
//   its bounds with the window's colour;
// - a shape's outline with its pen, inside its bounds, without filling it;
// - a picture (its bitmap or its built-in picture) into the part of the element it covers (see
//   PictureStore);
// - an edit box: a white field in a grey frame with its text, clipped to its bounds.
class GdiElementPainter final : public ui::ElementPainter {
public:
    GdiElementPainter(HDC context, const DeviceScale& scale, const PaintTools& tools,
                      COLORREF windowColor);

    void paint(const ui::Label& label) override;
    void paint(const ui::Shape& shape) override;
    void paint(const ui::Picture& picture) override;
    void paint(const ui::InputBox& box) override;

private:
    // The font at the device's pixel height.
    ui::Font deviceFont(const ui::Font& font) const;
    // Selects the font and its colour for the text drawn next.
    const MatchedFont& writeWith(const ui::Font& font);

    HDC context_;
    DeviceScale scale_;
    PaintTools tools_;
    COLORREF windowColor_;
};

} // namespace win32ui
