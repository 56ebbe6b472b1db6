#include "ui/qt/glyph_run_cache.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <array>
#include <cmath>

namespace qtui {

namespace {

// Qt's own glyph cache holds glyphs up to this many device pixels; above it Qt fills outlines.
constexpr qreal largestGlyphQtKeeps = 64;
// Enough for the radicals, the tick and the cross, and the characters of a few questions.
constexpr std::size_t keptRuns = 32;
// Device pixels around the font's bounding box of a line, for the antialiased edge and for
// glyphs whose ink strays beyond their metrics; cropped away again.
constexpr int inkMargin = 4;

bool isKept(const ui::Font& font, qreal devicePixelRatio) {
    return font.pixelHeight * devicePixelRatio > largestGlyphQtKeeps;
}

bool sameFace(const ui::Font& one, const ui::Font& other) {
    return one.face == other.face && one.pixelHeight == other.pixelHeight &&
           one.charset == other.charset;
}

// The smallest rectangle holding every pixel with coverage.
QRect inkOf(const QImage& coverage) {
    int left = coverage.width();
    int right = -1;
    int top = coverage.height();
    int bottom = -1;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* row = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x) {
            if (row[x] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Writes the coverage in one colour, premultiplied by it as Qt blends an image over what lies
// beneath, into the top left corner of the image.
void tint(const QImage& coverage, ui::Color color, QImage& image) {
    std::array<QRgb, 256> byCoverage;
    for (int alpha = 0; alpha < 256; ++alpha)
        byCoverage[alpha] = qPremultiply(qRgba(color.red, color.green, color.blue, alpha));
    const int width = coverage.width();
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* in = coverage.constScanLine(y);
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = byCoverage[in[x]];
    }
}

} // namespace

void GlyphRunCache::drawLine(QPainter& painter, QPoint origin, const QString& text,
                             const ui::Font& font, const QFont& drawnFont) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (text.isEmpty() || !isKept(font, ratio)) {
        painter.drawText(origin, text);
        return;
    }
    const QPointF device = QPointF(origin) * ratio;
    const QPoint whole(static_cast<int>(std::floor(device.x())),
                       static_cast<int>(std::floor(device.y())));
    const Run& run = runFor(text, font, drawnFont, ratio, device - QPointF(whole));
    if (run.coverage.isNull()) {
        painter.drawText(origin, text);
        return;
    }
    const QSize size = run.coverage.size();
    if (tinted_.width() < size.width() || tinted_.height() < size.height())
        tinted_ = QImage(size.expandedTo(tinted_.size()), QImage::Format_ARGB32_Premultiplied);
    tint(run.coverage, font.color, tinted_);
    tinted_.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(whole + run.offset) / ratio, tinted_, QRect(QPoint(0, 0), size));
}

const GlyphRunCache::Run& GlyphRunCache::runFor(const QString& text, const ui::Font& font,
                                                const QFont& drawnFont, qreal devicePixelRatio,
                                                QPointF phase) {
    for (auto run = runs_.begin(); run != runs_.end(); ++run) {
        if (run->text == text && sameFace(run->font, font) &&
            run->devicePixelRatio == devicePixelRatio && run->phase == phase) {
            runs_.splice(runs_.begin(), runs_, run);
            return runs_.front();
        }
    }

    // Rendered at the same density and fraction of a pixel as the window would draw it, so the
    // outlines are filled exactly as there, only moved by whole device pixels.
    const QRectF bounds = QFontMetricsF(drawnFont).boundingRect(text);
    const QRect deviceBounds =
        QRectF(bounds.topLeft() * devicePixelRatio, bounds.size() * devicePixelRatio)
            .toAlignedRect()
            .adjusted(-inkMargin, -inkMargin, inkMargin + 1, inkMargin + 1);
    QImage rendered(deviceBounds.size(), QImage::Format_Alpha8);
    rendered.fill(0);
    rendered.setDevicePixelRatio(devicePixelRatio);
    {
        QPainter painter(&rendered);
        painter.setFont(drawnFont);
        painter.setPen(Qt::black);
        painter.drawText((phase - QPointF(deviceBounds.topLeft())) / devicePixelRatio, text);
    }
    const QRect ink = inkOf(rendered);
    // Ink that reaches the rendering's edge may go on beyond it, as the boxes of glyphs missing
    // from every face do, drawn where the metrics know no glyph: such a line is not kept.
    const bool whole = !ink.isNull() && ink.left() > 0 && ink.top() > 0 &&
                       ink.right() < rendered.width() - 1 && ink.bottom() < rendered.height() - 1;

    if (runs_.size() == keptRuns)
        runs_.pop_back();
    ui::Font face = font;
    face.color = {};
    // A line of spaces has no ink; it, and a line not kept whole, is drawn by Qt directly.
    runs_.push_front({text, face, devicePixelRatio, phase, whole ? rendered.copy(ink) : QImage(),
                      deviceBounds.topLeft() + ink.topLeft()});
    return runs_.front();
}

} // namespace qtui
