#include "keyboard/keyboard_picture.h"
#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/win32/progress_panels.h"
#include "ui/win32/picture_drawing_painting.h"

namespace progress_win32 {

void paintKeyboardPanel(ProgressCanvas& canvas, const ui::Bitmap& colouredKeyboard,
                        std::span<const progress::KeyLabel> medians) {
    namespace layout = progress::layout;
    drawHeading(canvas, layout::keyboardHeading, progress_texts::keyboardHeading,
                progress_texts::keyboardHeadingEnglish);
    // The whole picture is laid out so that its main block lands on the keyboard's place; only
    // that place is drawn.
    const ui::Point origin = layout::keyboardPoint({0, 0});
    const ui::Rect drawn{origin.x, origin.y, colouredKeyboard.width() * layout::keyboardScale,
                         colouredKeyboard.height() * layout::keyboardScale};
    const RECT shown = canvas.scale().device(layout::keyboard);
    const int saved = SaveDC(canvas.context());
    IntersectClipRect(canvas.context(), shown.left, shown.top, shown.right, shown.bottom);
    win32ui::paintPictureDrawing(canvas.context(), colouredKeyboard, *keyboard::keyboardDrawing(),
                                 drawn, canvas.scale(), {0, 0});
    RestoreDC(canvas.context(), saved);

    const TextStyle style{Face::latin, progress::style::keys::medianSize, progress::style::text,
                          true};
    for (const progress::KeyLabel& label : medians)
        canvas.drawLine(progress::style::keys::medianArea(label.face), DT_CENTER | DT_VCENTER,
                        style, label.text);
}

} // namespace progress_win32
