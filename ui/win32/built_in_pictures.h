#pragma once

#include "ui/built_in_picture.h"
#include "ui/win32/pixel_image.h"

#include <string_view>

struct IWICImagingFactory;

namespace win32ui {

// The pictures built into the program as resources of type RCDATA, each a PNG file named as the
// model names the picture, decoded by Windows' own imaging codecs (WIC).
class BuiltInPictures {
public:
    BuiltInPictures();
    ~BuiltInPictures();
    BuiltInPictures(const BuiltInPictures&) = delete;
    BuiltInPictures& operator=(const BuiltInPictures&) = delete;

    // The picture's name and size, read from its header; a null one when there is none.
    ui::BuiltInPicture find(std::string_view name);
    // The whole picture, its transparent parts on white; a null image when there is none or it
    // cannot be decoded.
    PixelImage decode(std::string_view name);

private:
    IWICImagingFactory* factory_ = nullptr;
    bool comStarted_ = false;
};

} // namespace win32ui
