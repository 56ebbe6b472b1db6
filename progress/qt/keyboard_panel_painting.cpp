/*
 * Draws the keyboard panel from the coloured keyboard picture. mainBlockImage cuts out the shown
 * part once, and paintKeyboardPanel scales that part into the layout's keyboard rectangle and then
 * writes each median over its key face.
 */
#include "progress/qt/keyboard_panel_painting.h"

#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/qt/progress_style.h"
#include "progress/qt/text_painting.h"
#include "ui/qt/qt_conversions.h"

#include <QPainter>

namespace progress_qt {

QFont medianFont() {
    return progress_style::latinFont(progress::style::keys::medianSize, QFont::DemiBold);
}

QImage mainBlockImage(const ui::Bitmap& colouredKeyboard) {
    // QImage::copy takes the main block area as an image of its own, at the picture's own pixel
    // size.
    return qtui::toQImage(colouredKeyboard).copy(qtui::toQRect(progress::mainBlockArea));
}

void paintKeyboardPanel(QPainter& painter, const QImage& mainBlock,
                        std::span<const progress::KeyLabel> medians) {
    using namespace progress_texts;
    drawHeading(painter, progress::layout::keyboardHeading, keyboardHeading,
                keyboardHeadingEnglish);
    painter.save();
    // With smooth transforms off, the scaled drawing uses the nearest pixel, so each picture pixel
    // becomes a solid square; the painter's state is restored before the medians are drawn.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(qtui::toQRect(progress::layout::keyboard), mainBlock);
    painter.restore();

    const QFont font = medianFont();
    for (const progress::KeyLabel& label : medians)
        drawLine(painter, progress::style::keys::medianArea(label.face),
                 Qt::AlignHCenter | Qt::AlignVCenter, font, progress_style::text,
                 qtui::toQString(label.text));
}

} // namespace progress_qt
