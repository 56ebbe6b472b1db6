#pragma once

#include "ui/built_in_picture.h"
#include "ui/win32/pixel_image.h"

#include <string_view>

namespace win32ui {

// The pictures built into the program as resources of type RCDATA, each a PNG file named as the
// model names the picture.

// The picture's name and size, read from its PNG header; a null one when there is none.
ui::BuiltInPicture findBuiltInPicture(std::string_view name);

// The whole picture, its transparent parts on white; a null image when there is none or it
// cannot be decoded. Decoded by Windows' own imaging codecs (WIC), with COM started on the
// calling thread for the call, so any thread may decode.
PixelImage decodeBuiltInPicture(std::string_view name);

} // namespace win32ui
