#include "ui/qt/picture_cache.h"

#include "ui/picture.h"
#include "ui/qt/built_in_pictures.h"
#include "ui/qt/drawn_copy.h"
#include "ui/qt/qt_conversions.h"

namespace qtui {

namespace {

QImage convert(const ui::Picture& picture, qreal devicePixelRatio) {
    const bool stretched = picture.fit() != ui::PictureFit::naturalSize;
    const ui::Rect drawn = picture.drawnRect();
    const QSize deviceSize = deviceSizeOf(drawn, devicePixelRatio);
    if (const ui::BuiltInPicture& builtIn = picture.builtInPicture(); !builtIn.isNull()) {
        if (!stretched)
            return drawnBuiltInPicture(builtIn.name, {builtIn.size.width, builtIn.size.height});
        QImage image = drawnBuiltInPicture(builtIn.name, deviceSize);
        image.setDevicePixelRatio(devicePixelRatio);
        return image;
    }
    QImage image = toQImage(picture.bitmap());
    if (!stretched)
        return image;
    image = drawnCopy(image, deviceSize);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace

QImage PictureCache::imageFor(const ui::Picture& picture, qreal devicePixelRatio) {
    const ui::Rect drawn = picture.drawnRect();
    const auto found = entries_.find(&picture);
    if (found != entries_.end() && found->second.revision == picture.revision() &&
        found->second.drawnRect == drawn && found->second.devicePixelRatio == devicePixelRatio)
        return found->second.image;
    // The old image is let go before the new one is made, so the new one takes its place in the
    // heap rather than leaving a hole there that smaller allocations split.
    if (found != entries_.end())
        entries_.erase(found);
    QImage image = convert(picture, devicePixelRatio);
    entries_.insert_or_assign(&picture, Entry{picture.revision(), drawn, devicePixelRatio, image});
    return image;
}

} // namespace qtui
