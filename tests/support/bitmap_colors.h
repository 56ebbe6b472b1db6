#pragma once

#include "ui/bitmap.h"
#include "ui/color.h"

// Finding a colour in a model bitmap.
namespace testing_support {

bool hasColor(const ui::Bitmap& bitmap, ui::Color color);
int countPixels(const ui::Bitmap& bitmap, ui::Color color);

} // namespace testing_support
