#pragma once

#include "progress/panel_style.h"
#include "ui/geometry.h"

#include <QString>

#include <string>

class QColor;
class QFont;
class QPainter;

namespace progress_qt {

// Draws one line of text in the area with the given alignment (Qt::AlignmentFlag values).
void drawLine(QPainter& painter, const ui::Rect& area, int alignment, const QFont& font,
              const QColor& colour, const QString& text);

// A heading: the Chinese words in the Kai face, the English after them, quieter.
void drawHeading(QPainter& painter, const ui::Rect& area, const std::u16string& chinese,
                 const std::u16string& english,
                 const progress::style::HeadingSizes& sizes = progress::style::panelHeadingSizes);

} // namespace progress_qt
