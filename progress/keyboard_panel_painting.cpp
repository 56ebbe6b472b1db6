#include "keyboard/keyboard_picture.h"
#include "progress/panel_painting.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"

namespace progress {

void paintKeyboardPanel(Canvas& canvas, const ui::Bitmap& colouredKeyboard,
                        std::span<const KeyLabel> medians) {
    paintHeading(canvas, layout::keyboardHeading, progress_texts::keyboardHeading,
                 progress_texts::keyboardHeadingEnglish);
    // The whole picture is laid out so that its main block lands on the keyboard's place; only
    // that place is drawn.
    const ui::Point origin = layout::keyboardPoint({0, 0});
    canvas.picture(colouredKeyboard, *keyboard::keyboardDrawing(),
                   {origin.x, origin.y, colouredKeyboard.width() * layout::keyboardScale,
                    colouredKeyboard.height() * layout::keyboardScale},
                   layout::keyboard);
    const TextStyle median{Face::latin, style::keys::medianSize, style::text, true};
    for (const KeyLabel& label : medians)
        canvas.text(style::keys::medianArea(label.face), align::centre, median, label.text);
}

} // namespace progress
