#include "ui/qt/form_renderer.h"

#include "ui/form.h"
#include "ui/qt/paint_caches.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/qt_element_painter.h"

#include <QPainter>

namespace qtui {

void paintForm(QPainter& painter, const ui::Form& form, const ui::Rect& area, PaintCaches& caches) {
    const QColor windowColor = toQColor(form.color());
    painter.fillRect(toQRect(area), windowColor);
    QtElementPainter elementPainter(painter, caches, windowColor);
    form.paint(elementPainter, area);
}

QImage renderForm(const ui::Form& form, qreal devicePixelRatio) {
    const ui::Size size = form.clientSize();
    QImage image(qRound(size.width * devicePixelRatio), qRound(size.height * devicePixelRatio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    PaintCaches caches;
    QPainter painter(&image);
    paintForm(painter, form, form.clientRect(), caches);
    return image;
}

} // namespace qtui
