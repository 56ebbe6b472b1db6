#include "ui/picture.h"

#include "ui/element_painter.h"

namespace ui {

Picture::Picture(Form& owner, const PictureDefinition& definition)
    : Element(owner, definition.placement, definition.visible), fit_(definition.fit) {}

std::uint64_t Picture::nextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

void Picture::setBitmap(Bitmap bitmap, std::shared_ptr<const PictureDrawing> drawing) {
    const Rect before = bounds();
    bitmap_ = std::move(bitmap);
    drawing_ = std::move(drawing);
    revision_ = nextRevision();
    markDirty(before.united(bounds()));
}

void Picture::copyBitmapFrom(const Picture& source) {
    const Rect before = bounds();
    bitmap_ = source.bitmap_; // reuses this bitmap's storage
    drawing_ = source.drawing_;
    revision_ = nextRevision();
    markDirty(before.united(bounds()));
}

Rect Picture::bounds() const {
    if (alignedToClient() || fit_ != PictureFit::naturalSize || bitmap_.isNull())
        return Element::bounds();
    const Rect box = placement();
    return {box.left, box.top, bitmap_.width(), bitmap_.height()};
}

Rect Picture::drawnRect() const {
    const Rect box = bounds();
    if (fit_ == PictureFit::naturalSize || bitmap_.isNull())
        return {box.left, box.top, bitmap_.width(), bitmap_.height()};
    // Integer arithmetic in 64 bits: whichever side limits the stretch is filled exactly.
    const long long boxW = box.width, boxH = box.height;
    const long long picW = bitmap_.width(), picH = bitmap_.height();
    if (picW * boxH > picH * boxW)
        return {box.left, box.top, box.width, static_cast<int>(picH * boxW / picW)};
    return {box.left, box.top, static_cast<int>(picW * boxH / picH), box.height};
}

void Picture::accept(ElementPainter& painter) const {
    painter.paint(*this);
}

} // namespace ui
