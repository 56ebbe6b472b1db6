#pragma once

#include "ui/element.h"
#include "ui/font.h"

#include <string>

namespace ui {

enum class TextAlignment { left, centre, right };

enum class LabelSizing {
    fixed,         // keeps its placement's size and places the text inside it
    growFromLeft,  // takes the size of its text and keeps its left edge
    growFromRight, // takes the size of its text and keeps its right edge
    // Takes the size of its text, centred across the window: a single line at the placement's
    // top, several lines as a block resting on the bottom of the client area. Such a block is
    // shown whole: drawn above the other elements, on the window's colour.
    centredAcrossWindow,
};

struct LabelDefinition {
    Rect placement = {};
    Font font;
    std::u16string caption;
    TextAlignment alignment = TextAlignment::left;
    bool centredVertically = false;
    LabelSizing sizing = LabelSizing::growFromLeft;
    bool transparent = true;
    bool visible = true;
};

// One text, drawn in one font; a line break in the caption starts a new line.
class Label : public Element {
public:
    Label(Form& owner, const LabelDefinition& definition);

    const std::u16string& caption() const { return caption_; }
    void setCaption(std::u16string caption);

    const Font& font() const { return font_; }
    void setFontColor(Color color);

    TextAlignment alignment() const { return alignment_; }
    bool centredVertically() const { return centredVertically_; }
    void setCentredVertically(bool centred);
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    // Fills its bounds with the window's colour before drawing its text.
    bool opaque() const { return !transparent_ || raised(); }

    Rect bounds() const override;
    bool raised() const override;
    void accept(ElementPainter& painter) const override;

private:
    // Measures the caption through the runtime and marks the change of area dirty.
    void remeasure(Rect before);

    Font font_;
    std::u16string caption_;
    TextAlignment alignment_;
    bool centredVertically_;
    LabelSizing sizing_;
    bool transparent_;
    Size textSize_;
    std::size_t lineCount_ = 1;
};

} // namespace ui
