#pragma once

#include "ui/element_painter.h"

#include <QColor>

class QPainter;

namespace qtui {

class PictureCache;

// Draws the model's elements with a QPainter, in the window's 96-dpi pixels.
class QtElementPainter final : public ui::ElementPainter {
public:
    QtElementPainter(QPainter& painter, PictureCache& pictures, QColor windowColor);

    void paint(const ui::Label& label) override;
    void paint(const ui::Shape& shape) override;
    void paint(const ui::Picture& picture) override;
    void paint(const ui::InputBox& box) override;

private:
    QPainter& painter_;
    PictureCache& pictures_;
    QColor windowColor_;
};

} // namespace qtui
