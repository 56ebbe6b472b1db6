#include "tests/support/bitmap_colors.h"

namespace testing_support {

int countPixels(const ui::Bitmap& bitmap, ui::Color color) {
    int count = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            count += bitmap.pixel(x, y) == color;
    return count;
}

bool hasColor(const ui::Bitmap& bitmap, ui::Color color) {
    return countPixels(bitmap, color) > 0;
}

} // namespace testing_support
