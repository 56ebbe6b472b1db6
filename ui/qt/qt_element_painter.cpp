#include "ui/qt/qt_element_painter.h"

#include "ui/qt/input_box_painting.h"
#include "ui/qt/label_painting.h"
#include "ui/qt/picture_painting.h"
#include "ui/qt/shape_painting.h"

namespace qtui {

QtElementPainter::QtElementPainter(QPainter& painter, PictureCache& pictures, QColor windowColor)
    : painter_(painter), pictures_(pictures), windowColor_(windowColor) {}

void QtElementPainter::paint(const ui::Label& label) {
    paintLabel(painter_, label, windowColor_);
}

void QtElementPainter::paint(const ui::Shape& shape) {
    paintShape(painter_, shape);
}

void QtElementPainter::paint(const ui::Picture& picture) {
    paintPicture(painter_, picture, pictures_);
}

void QtElementPainter::paint(const ui::InputBox& box) {
    paintInputBox(painter_, box);
}

} // namespace qtui
