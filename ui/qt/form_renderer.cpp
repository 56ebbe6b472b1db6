#include "ui/qt/form_renderer.h"

#include "ui/form.h"
#include "ui/qt/picture_cache.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/qt_element_painter.h"

#include <QPainter>

namespace qtui {

void paintForm(QPainter& painter, const ui::Form& form, const ui::Rect& area,
               PictureCache& pictures) {
    const QColor windowColor = toQColor(form.color());
    painter.fillRect(toQRect(area), windowColor);
    QtElementPainter elementPainter(painter, pictures, windowColor);
    form.paint(elementPainter, area);
}

QImage renderForm(const ui::Form& form, qreal devicePixelRatio) {
    const ui::Size size = form.clientSize();
    QImage image(qRound(size.width * devicePixelRatio), qRound(size.height * devicePixelRatio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    PictureCache pictures;
    QPainter painter(&image);
    paintForm(painter, form, form.clientRect(), pictures);
    return image;
}

} // namespace qtui
