#include "tools/drill_screen/number_reading.h"

#include "ui/qt/font_matcher.h"
#include "ui/qt/qt_conversions.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace drill_screen {

using screen_driver::Image;
using screen_driver::Rgb;

namespace {

// A pixel that is more the font's colour than the white behind it.
constexpr int mostlyInk = 127;
// A glyph read from the screen may differ from the one drawn here by a pixel of size and a few
// of its smoothed edge.
constexpr int sizeSlack = 2;
constexpr double mismatchAllowed = 0.2;

// The glyphs of an area, left to right: runs of columns with ink, each cut to its ink's extent.
std::vector<NumberReader::Glyph> glyphsIn(ui::Rect area, const auto& isInk) {
    const auto columnHasInk = [&](int x) {
        for (int y = area.top; y < area.bottom(); ++y)
            if (isInk(x, y))
                return true;
        return false;
    };
    std::vector<NumberReader::Glyph> glyphs;
    for (int x = area.left; x < area.right();) {
        if (!columnHasInk(x)) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < area.right() && columnHasInk(x))
            ++x;
        int top = area.bottom(), bottom = area.top;
        for (int y = area.top; y < area.bottom(); ++y)
            for (int column = left; column < x; ++column)
                if (isInk(column, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
        NumberReader::Glyph glyph{{x - left, bottom - top}, {}};
        for (int y = top; y < bottom; ++y)
            for (int column = left; column < x; ++column)
                glyph.ink.push_back(isInk(column, y));
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

// The share of pixels in which two glyphs differ, laid over each other at their top-left
// corners; above 1 when their sizes differ too much to be the same glyph.
double mismatch(const NumberReader::Glyph& a, const NumberReader::Glyph& b) {
    if (std::abs(a.size.width - b.size.width) > sizeSlack ||
        std::abs(a.size.height - b.size.height) > sizeSlack)
        return std::numeric_limits<double>::infinity();
    const auto inkAt = [](const NumberReader::Glyph& glyph, int x, int y) {
        return x < glyph.size.width && y < glyph.size.height &&
               glyph.ink[static_cast<std::size_t>(y) * glyph.size.width + x];
    };
    const int width = std::max(a.size.width, b.size.width);
    const int height = std::max(a.size.height, b.size.height);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            differing += inkAt(a, x, y) != inkAt(b, x, y);
    return static_cast<double>(differing) / (width * height);
}

// The text drawn here in the font, black-on-white as the window draws it, and a test of which
// of its pixels are ink.
struct DrawnText {
    QImage image;
    bool isInk(int x, int y, Rgb colour) const {
        const QColor pixel = image.pixelColor(x, y);
        return screen_driver::isNear(Rgb{static_cast<std::uint8_t>(pixel.red()),
                                         static_cast<std::uint8_t>(pixel.green()),
                                         static_cast<std::uint8_t>(pixel.blue())},
                                     colour, mostlyInk);
    }
};

DrawnText draw(const ui::Font& font, const QString& text) {
    const qtui::MatchedFont matched = qtui::matchFont(font);
    const QFontMetrics metrics(matched.font);
    QImage image(metrics.horizontalAdvance(text) * 2, metrics.height() * 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(matched.font);
    painter.setPen(qtui::toQColor(font.color));
    painter.drawText(QPoint(metrics.horizontalAdvance(text) / 2, metrics.ascent()), text);
    painter.end();
    return {std::move(image)};
}

// The ink of an area as one glyph, cut to its extent; empty when there is none.
NumberReader::Glyph wholeInk(ui::Rect area, const auto& isInk) {
    int left = area.right(), top = area.bottom(), right = area.left, bottom = area.top;
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x)
            if (isInk(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    NumberReader::Glyph glyph{{std::max(0, right - left), std::max(0, bottom - top)}, {}};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            glyph.ink.push_back(isInk(x, y));
    return glyph;
}

} // namespace

NumberReader::NumberReader(const ui::Font& font) : colour_(font.color) {
    lineHeight_ = QFontMetrics(qtui::matchFont(font).font).height();
    for (char digit = '0'; digit <= '9'; ++digit) {
        const DrawnText drawn = draw(font, QString(QChar::fromLatin1(digit)));
        const auto glyphs = glyphsIn({0, 0, drawn.image.width(), drawn.image.height()},
                                     [&](int x, int y) { return drawn.isInk(x, y, colour_); });
        digits_.push_back(glyphs.empty() ? Glyph{} : glyphs.front());
    }
}

char NumberReader::digitOf(const Glyph& glyph) const {
    double best = mismatchAllowed;
    char digit = 0;
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        const double differing = mismatch(glyph, digits_[i]);
        if (differing <= best) {
            best = differing;
            digit = static_cast<char>('0' + i);
        }
    }
    return digit;
}

std::string NumberReader::trailingNumber(const Image& window, ui::Rect area) const {
    const auto isInk = [&](int x, int y) {
        return screen_driver::isNear(window.at({x, y}), colour_, mostlyInk);
    };
    const auto glyphs = glyphsIn(area, isInk);
    std::string number;
    for (auto glyph = glyphs.rbegin(); glyph != glyphs.rend(); ++glyph) {
        const char digit = digitOf(*glyph);
        if (digit == 0)
            break;
        number.insert(number.begin(), digit);
    }
    return number;
}

double glyphMismatch(const Image& window, ui::Rect area, const ui::Font& font, char16_t character) {
    const DrawnText drawn = draw(font, QString(QChar(character)));
    const auto here = wholeInk({0, 0, drawn.image.width(), drawn.image.height()},
                               [&](int x, int y) { return drawn.isInk(x, y, font.color); });
    const auto shown = wholeInk(area, [&](int x, int y) {
        return screen_driver::isNear(window.at({x, y}), font.color, mostlyInk);
    });
    if (here.ink.empty() || shown.ink.empty())
        return std::numeric_limits<double>::infinity();
    return mismatch(here, shown);
}

} // namespace drill_screen
