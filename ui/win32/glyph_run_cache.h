#pragma once

#include "ui/font.h"
#include "ui/win32/device_bitmap.h"

#include <windows.h>

#include <list>
#include <string>

namespace win32ui {

// Draws lines of text, keeping those in large sizes as GDI drew them, so that a paint copies a
// kept line rather than having GDI rasterise its glyphs again: the drill's 133-pixel radicals,
// the characters drill's characters and the tick and the cross.
//
// The second time a large line is drawn (a line drawn once, as most of the first frame's are,
// costs only its drawing), it is drawn with TextOutW over the background in a bitmap of its own,
// cropped to its ink and kept in its few colours, a byte a pixel, by text, face, device size,
// colour and background colour. It is copied into a paint only where every pixel it
// covers there, inside the clip, is still that background, as beneath a label on the window's own
// colour: the copy then leaves exactly the pixels TextOutW would. Over anything else (another
// element's ink beneath a transparent label), and for smaller text, which GDI keeps in its own
// glyph cache, TextOutW draws the line.
//
// The lines drawn most recently are kept, up to a count: the 24 radicals, the tick and the cross,
// and the characters as they are asked.
class GlyphRunCache {
public:
    // Draws one line with TextOutW's top left alignment at (left, top), in logical coordinates of
    // the context, which has the line's font selected, its colour set and a transparent
    // background. font is the model's font at the device's pixel height; background is the colour
    // the line is expected to lie on.
    void drawLine(HDC context, int left, int top, const std::wstring& text, const ui::Font& font,
                  COLORREF background);

private:
    struct Run {
        std::wstring text;
        ui::Font font;
        COLORREF background;
        // The line's pixels, in the few colours of its antialiased edge; null for a line drawn
        // directly.
        DeviceBitmap pixels;
        // From the line's top left to the kept pixels' top left corner.
        POINT offset;
        // Whether its drawing was made (at its second drawing).
        bool kept;
    };

    const Run& runFor(HDC context, const std::wstring& text, const ui::Font& font,
                      COLORREF background);
    // Draws the line over its background and keeps its ink.
    static void keep(HDC context, Run& run);

    std::list<Run> runs_; // the most recently drawn first
};

} // namespace win32ui
