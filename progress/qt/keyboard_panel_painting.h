#pragma once

#include "progress/keyboard_colouring.h"
#include "ui/bitmap.h"

#include <QFont>
#include <QImage>

#include <span>

class QPainter;

namespace progress_qt {

// The face of the median response times on the keys.
QFont medianFont();

// The part of the coloured keyboard picture that the window shows, at the picture's own size.
QImage mainBlockImage(const ui::Bitmap& colouredKeyboard);

// The keyboard panel: its heading, the main block with every picture pixel repeated to a square
// of the window's keyboard scale (the lines and legends stay sharp), and each letter key's median
// response time on its face under the letter.
void paintKeyboardPanel(QPainter& painter, const QImage& mainBlock,
                        std::span<const progress::KeyLabel> medians);

} // namespace progress_qt
