#pragma once

#include "tools/screen_driver/image.h"

#include <filesystem>

namespace screen_driver {

// Writes the image as a PNG file; false when it cannot be written.
bool savePng(const Image& image, const std::filesystem::path& file);

} // namespace screen_driver
