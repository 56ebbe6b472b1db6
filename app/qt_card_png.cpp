#include "app/card_png.h"

#include "progress/card_layout.h"
#include "progress/qt/qt_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <cmath>

std::optional<std::string> runtimeCardPng(const progress::Card& card) {
    namespace layout = progress::card;
    QImage image(layout::printPixels.width, layout::printPixels.height, QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::white);
    image.setDevicePixelRatio(layout::printDpi / 96.0);
    const int dotsPerMetre = static_cast<int>(std::lround(layout::printDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter painter(&image);
        progress::paintCardPage(*progress_qt::canvasOn(painter), card);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
