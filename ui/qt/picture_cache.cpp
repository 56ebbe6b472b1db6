#include "ui/qt/picture_cache.h"

#include "ui/picture.h"
#include "ui/qt/bitmap_conversion.h"

namespace qtui {

namespace {

QImage convert(const ui::Picture& picture, qreal devicePixelRatio) {
    QImage image = toQImage(picture.bitmap());
    if (picture.fit() == ui::PictureFit::naturalSize)
        return image;
    const ui::Rect drawn = picture.drawnRect();
    const QSize deviceSize(qRound(drawn.width * devicePixelRatio),
                           qRound(drawn.height * devicePixelRatio));
    if (image.size() != deviceSize)
        image = image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    QImage image = convert(picture, devicePixelRatio);
    entries_.insert_or_assign(&picture, Entry{picture.revision(), drawn, devicePixelRatio, image});
    return image;
}

} // namespace qtui
