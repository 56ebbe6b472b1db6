#pragma once

#include "ui/bitmap.h"
#include "ui/color.h"
#include "ui/geometry.h"

#include <QColor>
#include <QImage>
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

// An opaque true-colour image with the bitmap's pixels.
inline QImage toQImage(const ui::Bitmap& bitmap) {
    if (bitmap.isNull())
        return {};
    // The bitmap's packed rows, wrapped without a copy and converted in one call.
    constexpr int bytesPerPixel = 3;
    const QImage packed(reinterpret_cast<const uchar*>(bitmap.packedRows()), bitmap.width(),
                        bitmap.height(), bitmap.width() * bytesPerPixel, QImage::Format_RGB888);
    return packed.convertToFormat(QImage::Format_RGB32);
}

} // namespace qtui
