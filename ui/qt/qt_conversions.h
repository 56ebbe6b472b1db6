#pragma once

#include "ui/color.h"
#include "ui/geometry.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string_view>

namespace qtui {

inline QString toQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

inline QColor toQColor(ui::Color color) {
    return QColor(color.red, color.green, color.blue);
}

inline QRect toQRect(const ui::Rect& rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

inline ui::Rect toRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace qtui
