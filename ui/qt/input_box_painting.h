#pragma once

class QPainter;

namespace ui {
class InputBox;
}

namespace qtui {

// Draws an edit box: a white field in a grey frame with its text, clipped to its bounds.
void paintInputBox(QPainter& painter, const ui::InputBox& box);

} // namespace qtui
