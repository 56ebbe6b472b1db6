/*
 * Holds and edits the text of a typed-character box, reporting each change to the owning form as a
 * dirty area and leaving focus to that form.
 */
#include "ui/input_box.h"

#include "ui/element_painter.h"
#include "ui/form.h"

namespace ui {

InputBox::InputBox(Form& owner, Rect placement, std::u16string text, Font font)
    : Element(owner, placement, true), text_(std::move(text)), font_(std::move(font)) {}

void InputBox::setText(std::u16string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    markDirty(bounds());
}

void InputBox::keyPress(char16_t key) {
    if (onKeyPress_)
        onKeyPress_(*this, key);
    // The handler gets the key by reference, so its replacement decides what follows; a 0 is below
    // 32 and is not a backspace, so nothing changes.
    constexpr char16_t firstPrintable = 32;
    constexpr char16_t backspace = 8;
    if (key >= firstPrintable)
        setText(text_ + key);
    else if (key == backspace && !text_.empty())
        setText(text_.substr(0, text_.size() - 1));
}

void InputBox::setFocus() {
    owner().focus(*this);
}

bool InputBox::focused() const {
    return owner().focusedInput() == this;
}

void InputBox::accept(ElementPainter& painter) const {
    painter.paint(*this);
}

} // namespace ui
