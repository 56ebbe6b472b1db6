/*
 * Holds what a picture element shows, either a bitmap with an optional drawing or a built-in
 * picture, and derives the element's bounds and the rectangle drawn. Every change of content takes
 * a fresh revision from one counter shared by all pictures. It then marks the union of the old and
 * new bounds dirty, since under natural sizing the bounds follow the shown size.
 */
#include "ui/picture.h"

#include "ui/element_painter.h"

namespace ui {

Rect proportionalFromTopLeft(const Rect& box, Size picture) {
    // Integer arithmetic in 64 bits: whichever side limits the stretch is filled exactly.
    const long long boxW = box.width, boxH = box.height;
    const long long picW = picture.width, picH = picture.height;
    // Compares the aspect ratios by cross-multiplying: a 400×100 picture in a 200×100 box gives
    // 40000 > 20000, so it fills the width and is 100·200/400 = 50 tall.
    if (picW * boxH > picH * boxW)
        return {box.left, box.top, box.width, static_cast<int>(picH * boxW / picW)};
    return {box.left, box.top, static_cast<int>(picW * boxH / picH), box.height};
}

Picture::Picture(Form& owner, const PictureDefinition& definition)
    : Element(owner, definition.placement, definition.visible), fit_(definition.fit) {}

std::uint64_t Picture::nextRevision() {
    // Starts at 0 and is only incremented, so each call returns a number that no earlier call
    // returned.
    static std::uint64_t last = 0;
    return ++last;
}

void Picture::setBitmap(Bitmap bitmap, std::shared_ptr<const PictureDrawing> drawing) {
    const Rect before = bounds();
    bitmap_ = std::move(bitmap);
    drawing_ = std::move(drawing);
    builtIn_ = {};
    revision_ = nextRevision();
    markDirty(before.united(bounds()));
}

void Picture::setBuiltInPicture(BuiltInPicture picture) {
    const Rect before = bounds();
    builtIn_ = std::move(picture);
    bitmap_ = {};
    drawing_ = nullptr;
    revision_ = nextRevision();
    markDirty(before.united(bounds()));
}

void Picture::copyBitmapFrom(const Picture& source) {
    const Rect before = bounds();
    bitmap_ = source.bitmap_; // reuses this bitmap's storage
    drawing_ = source.drawing_;
    builtIn_ = {};
    revision_ = nextRevision();
    markDirty(before.united(bounds()));
}

Size Picture::shownSize() const {
    if (!builtIn_.isNull())
        return builtIn_.size;
    return {bitmap_.width(), bitmap_.height()};
}

Rect Picture::bounds() const {
    const Size shown = shownSize();
    // An empty shown size falls back to the placement, so a picture with nothing shown keeps its
    // box.
    if (alignedToClient() || fit_ != PictureFit::naturalSize || shown.width <= 0 ||
        shown.height <= 0)
        return Element::bounds();
    const Rect box = placement();
    return {box.left, box.top, shown.width, shown.height};
}

Rect Picture::drawnRect() const {
    const Rect box = bounds();
    const Size shown = shownSize();
    if (fit_ == PictureFit::naturalSize || shown.width <= 0 || shown.height <= 0)
        return {box.left, box.top, shown.width, shown.height};
    return proportionalFromTopLeft(box, shown);
}

void Picture::accept(ElementPainter& painter) const {
    painter.paint(*this);
}

} // namespace ui
