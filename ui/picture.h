#pragma once

#include "ui/bitmap.h"
#include "ui/built_in_picture.h"
#include "ui/element.h"
#include "ui/picture_drawing.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace ui {

enum class PictureFit {
    naturalSize,            // the element takes the bitmap's size; drawn pixel for pixel
    proportionalFromTopLeft // stretched into the box with its proportions kept, at the top left
};

struct PictureDefinition {
    Rect placement = {};
    PictureFit fit = PictureFit::naturalSize;
    bool visible = true;
};

// Where a picture of that size goes when it is stretched into the box with its proportions
// kept, from the box's top left corner.
Rect proportionalFromTopLeft(const Rect& box, Size picture);

// A bitmap shown on the window, or a picture built into the program that the runtime draws.
// Every change of its pixels marks it dirty.
//
// A bitmap may come with a drawing of it as shapes, which a runtime draws in its place where the
// window is shown at another pixel density. Editing the pixels keeps the drawing (it reads the
// colours it mirrors from them); a new bitmap brings its own drawing or none.
class Picture : public Element {
public:
    Picture(Form& owner, const PictureDefinition& definition);

    const Bitmap& bitmap() const { return bitmap_; }
    void setBitmap(Bitmap bitmap, std::shared_ptr<const PictureDrawing> drawing = nullptr);
    // Shows the built-in picture in place of a bitmap; it is sized and stretched as a bitmap of
    // its size would be. Setting a bitmap again drops it.
    void setBuiltInPicture(BuiltInPicture picture);
    // The built-in picture shown; a null one while a bitmap is.
    const BuiltInPicture& builtInPicture() const { return builtIn_; }
    // Copies the pixels of another picture's bitmap, and its drawing, over this one's; the source
    // is untouched.
    void copyBitmapFrom(const Picture& source);
    // The drawing of the bitmap, or nullptr when it has none.
    const PictureDrawing* drawing() const { return drawing_.get(); }
    // Lets a function change the pixels in place, then marks the picture dirty.
    template <typename Change> void editBitmap(Change&& change) {
        std::forward<Change>(change)(bitmap_);
        revision_ = nextRevision();
        markDirty(bounds());
    }

    // Changes with every change of the pixels; no two bitmaps shown by any picture share one.
    std::uint64_t revision() const { return revision_; }

    PictureFit fit() const { return fit_; }
    // The part of the element the bitmap covers.
    Rect drawnRect() const;

    Rect bounds() const override;
    void accept(ElementPainter& painter) const override;

private:
    static std::uint64_t nextRevision();
    // The size of what is shown, the bitmap or the built-in picture; empty when nothing is.
    Size shownSize() const;

    PictureFit fit_;
    Bitmap bitmap_;
    std::shared_ptr<const PictureDrawing> drawing_;
    BuiltInPicture builtIn_;
    std::uint64_t revision_ = nextRevision();
};

} // namespace ui
