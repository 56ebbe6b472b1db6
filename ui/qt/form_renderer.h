#pragma once

#include "ui/geometry.h"

#include <QImage>

class QPainter;

namespace ui {
class Form;
}

namespace qtui {

struct PaintCaches;

// Paints the window's colour and then its elements that meet the area, in stacking order.
void paintForm(QPainter& painter, const ui::Form& form, const ui::Rect& area, PaintCaches& caches);

// The whole client area of a form as the window shows it, at the given pixel density.
QImage renderForm(const ui::Form& form, qreal devicePixelRatio = 1.0);

} // namespace qtui
