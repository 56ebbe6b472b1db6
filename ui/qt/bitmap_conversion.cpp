#include "ui/qt/bitmap_conversion.h"

namespace qtui {

QImage toQImage(const ui::Bitmap& bitmap) {
    if (bitmap.isNull())
        return {};
    // The bitmap's packed rows, wrapped without a copy and converted in one call.
    constexpr int bytesPerPixel = 3;
    const QImage packed(reinterpret_cast<const uchar*>(bitmap.packedRows()), bitmap.width(),
                        bitmap.height(), bitmap.width() * bytesPerPixel, QImage::Format_RGB888);
    return packed.convertToFormat(QImage::Format_RGB32);
}

} // namespace qtui
