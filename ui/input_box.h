#pragma once

#include "ui/element.h"
#include "ui/font.h"

#include <functional>
#include <string>

namespace ui {

// A single-line edit box that only receives typed characters. It lies above every other element.
// Each character goes to the key-press handler first, which may replace it (0 swallows it); the
// box then edits its text as an edit box does: a printable character is appended, a backspace
// removes the last one, other control characters change nothing.
class InputBox : public Element {
public:
    using KeyPressHandler = std::function<void(InputBox& sender, char16_t& key)>;

    InputBox(Form& owner, Rect placement, std::u16string text, Font font);

    bool drawnOnTop() const override { return true; }

    const std::u16string& text() const { return text_; }
    const Font& font() const { return font_; }
    void setText(std::u16string text);

    void setOnKeyPress(KeyPressHandler handler) { onKeyPress_ = std::move(handler); }
    // Runs the key-press handler for one typed character.
    void keyPress(char16_t key);

    // Takes the keyboard focus and makes the window active.
    void setFocus();
    bool focused() const;

    void accept(ElementPainter& painter) const override;

private:
    std::u16string text_;
    Font font_;
    KeyPressHandler onKeyPress_;
};

} // namespace ui
