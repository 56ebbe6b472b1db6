#pragma once

#include "progress/panel_style.h"
#include "ui/color.h"
#include "ui/geometry.h"
#include "ui/win32/device_scale.h"

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace win32ui {
class FontBook;
}

namespace progress_win32 {

// The faces of the progress window: the drill's Kai face for Chinese and the radicals, its
// Latin face for figures and English.
enum class Face { kai, latin };

struct TextStyle {
    Face face;
    int pixelSize; // 96-dpi pixels
    ui::Color colour;
    bool semiBold = false;
};

// Where a line lies in its area: DT_LEFT, DT_CENTER or DT_RIGHT with DT_TOP, DT_VCENTER or
// DT_BOTTOM.
using Alignment = UINT;

// What the progress window's painting draws with on a device context: text in the window's
// faces and plain fills, in 96-dpi window pixels scaled to the device. Chinese characters in a
// Latin line are drawn in the Kai face, as Windows' GDI falls back to no other face by itself.
class ProgressCanvas {
public:
    ProgressCanvas(HDC context, const win32ui::DeviceScale& scale, win32ui::FontBook& fonts);
    ~ProgressCanvas();
    ProgressCanvas(const ProgressCanvas&) = delete;
    ProgressCanvas& operator=(const ProgressCanvas&) = delete;

    HDC context() const { return context_; }
    const win32ui::DeviceScale& scale() const { return scale_; }

    void fill(const ui::Rect& area, ui::Color colour);
    // A one-pixel outline just inside the area, as thick as one window pixel on the device.
    void frame(const ui::Rect& area, ui::Color colour);
    // One line of text placed in the area; a glyph's ink may reach past its edge, as on Linux.
    void drawLine(const ui::Rect& area, Alignment alignment, const TextStyle& style,
                  std::u16string_view text);
    // The line's width in 96-dpi pixels.
    int width(const TextStyle& style, std::u16string_view text);

private:
    // A run of the text in one face.
    struct Run {
        HFONT font;
        std::wstring text;
        int width; // device pixels
    };
    std::vector<Run> runs(const TextStyle& style, std::u16string_view text);
    HFONT fontFor(Face face, int pixelSize, bool semiBold);

    HDC context_;
    win32ui::DeviceScale scale_;
    win32ui::FontBook& fonts_;
    // The semi-bold fonts made from the book's, by the book's font.
    std::map<HFONT, HFONT> semiBold_;
};

COLORREF toColorRef(ui::Color colour);

// A heading: the Chinese words in the Kai face, the English after them, quieter.
void drawHeading(ProgressCanvas& canvas, const ui::Rect& area, std::u16string_view chinese,
                 std::u16string_view english,
                 const progress::style::HeadingSizes& sizes = progress::style::panelHeadingSizes);

} // namespace progress_win32
