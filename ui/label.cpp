/*
 * Keeps a label's caption, font colour and layout flags, and works out its rectangle on the window
 * from its sizing mode and the measured text. Each setter returns early on an unchanged value and
 * otherwise marks the affected area dirty. Caption changes go through remeasure, which measures
 * every line through the owner's runtime before bounds can depend on the new size.
 */
#include "ui/label.h"

#include "ui/element_painter.h"
#include "ui/form.h"
#include "ui/text_lines.h"

#include <algorithm>

namespace ui {

Label::Label(Form& owner, const LabelDefinition& definition)
    : Element(owner, definition.placement, definition.visible), font_(definition.font),
      caption_(definition.caption), alignment_(definition.alignment),
      centredVertically_(definition.centredVertically), sizing_(definition.sizing),
      transparent_(definition.transparent) {
    remeasure(bounds());
}

void Label::setCaption(std::u16string caption) {
    if (caption == caption_)
        return;
    // The old bounds are taken before the caption changes, because the bounds of a growing label
    // follow its measured text.
    const Rect before = bounds();
    caption_ = std::move(caption);
    remeasure(before);
}

void Label::setFontColor(Color color) {
    if (color == font_.color)
        return;
    font_.color = color;
    markDirty(bounds());
}

void Label::setCentredVertically(bool centred) {
    if (centred == centredVertically_)
        return;
    centredVertically_ = centred;
    markDirty(bounds());
}

void Label::setTransparent(bool transparent) {
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    markDirty(bounds());
}

Rect Label::bounds() const {
    if (alignedToClient())
        return Element::bounds();
    const Rect box = placement();
    const Rect client = owner().clientRect();
    switch (sizing_) {
    case LabelSizing::fixed:
        return box;
    case LabelSizing::growFromLeft:
        return {box.left, box.top, textSize_.width, textSize_.height};
    case LabelSizing::growFromRight:
        return {box.right() - textSize_.width, box.top, textSize_.width, textSize_.height};
    case LabelSizing::centredAcrossWindow: {
        // Centred on the client width: a text 200 pixels wide in a client 640 pixels wide starts
        // at 220.
        const int left = (client.width - textSize_.width) / 2;
        // Several lines rest on the client's bottom: 60 pixels of text in a client 480 pixels high
        // start at 420.
        const int top = lineCount_ == 1 ? box.top : client.height - textSize_.height;
        return {left, top, textSize_.width, textSize_.height};
    }
    }
    return box;
}

bool Label::raised() const {
    return sizing_ == LabelSizing::centredAcrossWindow && !alignedToClient() && lineCount_ > 1;
}

void Label::accept(ElementPainter& painter) const {
    painter.paint(*this);
}

void Label::remeasure(Rect before) {
    Size measured;
    const auto lines = splitLines(caption_);
    for (std::u16string_view line : lines) {
        const TextExtent extent = owner().runtime().measureText(font_, line);
        // The block is as wide as its widest line and as tall as all its lines together.
        measured.width = std::max(measured.width, extent.width);
        measured.height += extent.height;
    }
    textSize_ = measured;
    lineCount_ = lines.size();
    // Uniting the old and new bounds repaints both where the text shrank and where it grew.
    markDirty(before.united(bounds()));
}

} // namespace ui
