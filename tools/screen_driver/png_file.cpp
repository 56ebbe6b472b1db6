/*
 * Copies an Image into a 32-bit QImage pixel by pixel, indexing its row-major pixels by image
 * coordinates rather than window ones, and lets Qt write the PNG.
 */
#include "tools/screen_driver/png_file.h"

#include <QImage>
#include <QString>

namespace screen_driver {

bool savePng(const Image& image, const std::filesystem::path& file) {
    QImage picture(image.width(), image.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgb pixel = image.pixels()[static_cast<std::size_t>(y) * image.width() + x];
            picture.setPixel(x, y, qRgb(pixel.red, pixel.green, pixel.blue));
        }
    }
    return picture.save(QString::fromStdString(file.string()), "PNG");
}

} // namespace screen_driver
