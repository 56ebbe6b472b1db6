#include "ui/win32/picture_store.h"

#include "ui/picture.h"
#include "ui/win32/built_in_pictures.h"
#include "ui/win32/picture_drawing_painting.h"

#include <cstdint>
#include <system_error>
#include <vector>

namespace win32ui {

namespace {

// Writes the bitmap's pixels as GDI's bitmaps hold them, row after row.
void writePixels(const ui::Bitmap& bitmap, std::uint32_t* out) {
    const ui::Color* pixel = bitmap.packedRows();
    for (int i = 0; i < bitmap.width() * bitmap.height(); ++i)
        out[i] = pixel[i].rgb();
}

PixelImage imageOf(const ui::Bitmap& bitmap) {
    PixelImage image{
        bitmap.width(), bitmap.height(),
        std::vector<std::uint32_t>(static_cast<std::size_t>(bitmap.width()) * bitmap.height())};
    writePixels(bitmap, image.pixels.data());
    return image;
}

// Writes the bitmap's pixels into the image in place, where the image holds it pixel for pixel
// (a bitmap at its natural size at the base density); whether it could.
bool refilledInPlace(DeviceBitmap& image, const ui::Picture& picture, const DeviceScale& scale) {
    const ui::Bitmap& bitmap = picture.bitmap();
    if (!picture.builtInPicture().isNull() || !scale.isOne() || image.isNull() ||
        image.width() != bitmap.width() || image.height() != bitmap.height())
        return false;
    GdiFlush(); // what GDI has batched is drawn before the pixels are written over
    writePixels(bitmap, image.pixels());
    return true;
}

} // namespace

const DeviceBitmap& PictureStore::imageFor(const ui::Picture& picture, const DeviceScale& scale) {
    const ui::Rect drawn = picture.drawnRect();
    auto found = entries_.find(&picture);
    if (found != entries_.end() && found->second.drawnRect == drawn &&
        found->second.dpi == scale.dpi()) {
        // A bitmap whose pixels changed (the keyboard, lit and restored at every question) is
        // written into its image again, without a new bitmap and its fresh pages each time.
        if (found->second.revision != picture.revision() &&
            refilledInPlace(found->second.image, picture, scale))
            found->second.revision = picture.revision();
        if (found->second.revision == picture.revision())
            return found->second.image;
    }
    Entry entry{picture.revision(), drawn, scale.dpi(), make(picture, scale)};
    if (found == entries_.end())
        return entries_.emplace(&picture, std::move(entry)).first->second.image;
    found->second = std::move(entry);
    return found->second.image;
}

void PictureStore::decodeAhead(const std::string& name) {
    if (decodingAhead_.contains(name))
        return;
    try {
        decodingAhead_.emplace(name, std::async(std::launch::async, decodeBuiltInPicture, name));
    } catch (const std::system_error&) {
        // No thread: the picture is decoded when it is first painted.
    }
}

PixelImage PictureStore::decoded(const std::string& name) {
    const auto ahead = decodingAhead_.find(name);
    if (ahead == decodingAhead_.end())
        return decodeBuiltInPicture(name);
    PixelImage image = ahead->second.get();
    decodingAhead_.erase(ahead);
    return image;
}

DeviceBitmap PictureStore::make(const ui::Picture& picture, const DeviceScale& scale) {
    const RECT device = scale.device(picture.drawnRect());
    const int width = device.right - device.left;
    const int height = device.bottom - device.top;
    if (picture.drawing() && !scale.isOne()) {
        DeviceBitmap drawn(width, height);
        if (!drawn.isNull())
            paintPictureDrawing(drawn.context(), picture, scale, {device.left, device.top});
        return drawn;
    }
    const ui::BuiltInPicture& builtIn = picture.builtInPicture();
    const PixelImage whole = builtIn.isNull() ? imageOf(picture.bitmap()) : decoded(builtIn.name);
    return DeviceBitmap(scaledByAreaAveraging(whole, width, height));
}

} // namespace win32ui
