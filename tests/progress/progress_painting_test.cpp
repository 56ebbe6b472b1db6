// The progress window painted offscreen from small histories with known counts, and read back
// from its pixels: the keys' colours and times, the chart's points, the confusion rows, the
// text of an empty history. Each rendering is also saved under the build's screenshots.
#include "base/letters.h"
#include "image_probe.h"
#include "keyboard/key_table.h"
#include "progress/keyboard_colouring.h"
#include "progress/progress_layout.h"
#include "progress/progress_view.h"
#include "progress/qt/confusion_table_painting.h"
#include "progress/qt/keyboard_panel_painting.h"
#include "progress/qt/progress_painter.h"
#include "progress/qt/progress_style.h"
#include "progress/qt/share_legend_painting.h"
#include "progress/share_colours.h"
#include "progress_fixtures.h"
#include "ui/qt/qt_conversions.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace image_probe;
using progress::layout::keyboardPoint;
using progress::layout::keyboardRect;

namespace {

const progress::ToLocalTime utc = [](std::int64_t ms) { return ms; };

QImage render(const history::ProgressSummary& summary, const QString& screenshot,
              qreal devicePixelRatio = 1.0) {
    const QImage image = progress_qt::ProgressPainter(progress::makeProgressView(summary, utc))
                             .render(devicePixelRatio);
    QDir().mkpath(QStringLiteral(KESTROVA_SCREENSHOT_DIR));
    image.save(QStringLiteral(KESTROVA_SCREENSHOT_DIR "/progress-%1.png").arg(screenshot));
    return image;
}

const QImage& smallHistoryImage() {
    static const QImage image = render(progress_fixtures::smallHistory(), "small-history");
    return image;
}

const keyboard::KeyRow& keyOf(char letter) {
    return *keyboard::findKeyRow(static_cast<char16_t>(letter));
}

ui::Rect faceOf(char letter) {
    return keyOf(letter).face.front();
}

QRect shownFace(char letter) {
    return qtui::toQRect(keyboardRect(faceOf(letter)));
}

QColor shareColour(double share) {
    return qtui::toQColor(progress::shareColour(share));
}

// The image with text drawn over it at the place, with the font and alignment the window draws
// it with.
QImage withText(QImage image, const QRect& area, const QFont& font, int alignment,
                const QString& text) {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(progress_style::text);
    painter.drawText(area, alignment | Qt::TextSingleLine, text);
    return image;
}

QImage blankWindow() {
    QImage image(progress::layout::windowSize.width, progress::layout::windowSize.height,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

history::ProgressSummary withoutMedians(history::ProgressSummary summary) {
    for (history::LetterStats& letter : summary.letters)
        letter.medianResponseMs = -1;
    return summary;
}

// Groups of touching pixels (edges or corners) in the area that pass the test; each group's
// centre of mass.
std::vector<QPointF> blobCentres(const QImage& image, const QRect& area, const PixelTest& test) {
    const QRect inside = area.intersected(image.rect());
    std::vector<bool> seen(static_cast<std::size_t>(inside.width() * inside.height()));
    const auto index = [&](int x, int y) {
        return static_cast<std::size_t>((y - inside.top()) * inside.width() + x - inside.left());
    };
    std::vector<QPointF> centres;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (seen[index(x, y)] || !test(image.pixelColor(x, y)))
                continue;
            std::vector<QPoint> stack{{x, y}};
            seen[index(x, y)] = true;
            double sumX = 0, sumY = 0;
            int pixels = 0;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                sumX += p.x();
                sumY += p.y();
                ++pixels;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n(p.x() + dx, p.y() + dy);
                        if (inside.contains(n) && !seen[index(n.x(), n.y())] &&
                            test(image.pixelColor(n))) {
                            seen[index(n.x(), n.y())] = true;
                            stack.push_back(n);
                        }
                    }
            }
            centres.emplace_back(sumX / pixels, sumY / pixels);
        }
    std::sort(centres.begin(), centres.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    return centres;
}

TEST(ProgressKeyboard, EachAskedKeyTakesTheColourOfItsShareAsTheLegendShowsIt) {
    const QImage& image = smallHistoryImage();
    const QRect bar = qtui::toQRect(progress_qt::shareBar());
    struct Case {
        char letter;
        double share;
    };
    for (const Case c : {Case{'a', 0.9}, Case{'b', 0.25}, Case{'d', 1.0}, Case{'o', 0.625},
                         Case{'q', 0.0}, Case{'r', 0.0}}) {
        SCOPED_TRACE(std::string("key ") + c.letter);
        const QColor expected = shareColour(c.share);
        // The face's top right corner, clear of the letter and the time, and the loops of the
        // letter, which only their own seed points reach.
        std::vector<ui::Point> points{{faceOf(c.letter).right() - 2, faceOf(c.letter).top + 1}};
        const auto& seeds = keyOf(c.letter).seeds;
        points.insert(points.end(), seeds.begin() + 1, seeds.end());
        for (const ui::Point point : points) {
            const ui::Point shown = keyboardPoint(point);
            EXPECT_EQ(image.pixelColor(shown.x, shown.y), expected)
                << "at " << point.x << "," << point.y;
        }
        // The letter's loops are coloured too: nothing of the face is left white.
        EXPECT_EQ(count(image, shownFace(c.letter), isWhite), 0);
        const int legendX = bar.left() + static_cast<int>(std::lround(c.share * (bar.width() - 1)));
        EXPECT_TRUE(near(expected, 6)(image.pixelColor(legendX, bar.center().y())))
            << "the legend shows another colour at " << c.share * 100 << " %";
    }
    const QColor none = shareColour(0.0);
    const QColor everyOne = shareColour(1.0);
    EXPECT_GT(none.red(), none.green()) << "no right answer should look red";
    EXPECT_GT(everyOne.green(), everyOne.red()) << "all right answers should look green";
}

TEST(ProgressKeyboard, KeysNeverAskedStayWhiteWithTheirBlackLetter) {
    const QImage& image = smallHistoryImage();
    const auto whiteOrBlack = [](QColor colour) { return isWhite(colour) || colour == Qt::black; };
    for (const char letter : std::string("cefghijklmnpstuvwyxz")) {
        SCOPED_TRACE(std::string("key ") + letter);
        EXPECT_TRUE(all(image, shownFace(letter), whiteOrBlack));
        EXPECT_GT(count(image, shownFace(letter), isWhite), 0);
    }
}

TEST(ProgressKeyboard, IsTheDrillsDrawingWithEachPixelASharpSquare) {
    // Without median times, nothing is drawn over the picture.
    const history::ProgressSummary summary = withoutMedians(progress_fixtures::smallHistory());
    const QImage picture = qtui::toQImage(progress::colouredKeyboard(summary.letters))
                               .copy(qtui::toQRect(progress::mainBlockArea));
    for (const qreal density : {1.0, 2.0}) {
        SCOPED_TRACE(density);
        const QImage image = render(summary, QStringLiteral("density-%1").arg(density), density);
        const int scale = static_cast<int>(progress::layout::keyboardScale * density);
        const QPoint origin = qtui::toQRect(progress::layout::keyboard).topLeft() * density;
        int mismatches = 0;
        for (int y = 0; y < picture.height() * scale; ++y)
            for (int x = 0; x < picture.width() * scale; ++x)
                mismatches +=
                    image.pixel(origin + QPoint(x, y)) != picture.pixel(x / scale, y / scale);
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(ProgressKeyboard, EachKeyShowsItsMedianTimeUnderItsLetter) {
    const QImage& image = smallHistoryImage();
    const QImage bare = render(withoutMedians(progress_fixtures::smallHistory()),
                               QStringLiteral("without-medians"));
    struct Case {
        char letter;
        const char* text;
    };
    for (const Case c : {Case{'a', "0.84"}, Case{'b', "2.15"}, Case{'d', "0.61"}, Case{'o', "1.32"},
                         Case{'q', "12.3"}}) {
        SCOPED_TRACE(std::string("key ") + c.letter);
        const QRect area = qtui::toQRect(progress_qt::medianArea(faceOf(c.letter)));
        const QImage expected = withText(bare, area, progress_qt::medianFont(), Qt::AlignCenter,
                                         QString::fromLatin1(c.text));
        ASSERT_NE(crop(expected, area), crop(bare, area));
        EXPECT_EQ(crop(image, area), crop(expected, area));
    }
    // No key was ever typed to r; c was never asked.
    for (const char letter : {'r', 'c'}) {
        const QRect area = qtui::toQRect(progress_qt::medianArea(faceOf(letter)));
        EXPECT_EQ(crop(image, area), crop(bare, area)) << letter;
    }
}

TEST(ProgressChart, ShowsEveryDrillAtItsDayAndHourAndScore) {
    const QImage& image = smallHistoryImage();
    const QRect plot = qtui::toQRect(progress::layout::chartPlot);
    const QRect around = plot.adjusted(-6, -6, 6, 6);
    const auto drills = blobCentres(image, around, near(progress_style::drillPoint, 40));
    const auto graduated = blobCentres(image, around, near(progress_style::graduatedPoint, 40));
    ASSERT_EQ(drills.size(), 3u);
    ASSERT_EQ(graduated.size(), 1u);
    const std::vector<QPointF> points{drills[0], drills[1], drills[2], graduated[0]};

    // The calendar runs from the first drill's midnight to the end of the last drill's day;
    // every drill started at 19:00 on days 0, 1, 4 and 8 of it.
    const double days = 9;
    const double dayWidth = plot.width() / days;
    const double hour = 19.0 / 24.0;
    for (const auto& [point, day] : {std::pair{points[0], 0}, std::pair{points[1], 1},
                                     std::pair{points[2], 4}, std::pair{points[3], 8}})
        EXPECT_NEAR(point.x(), plot.left() + (day + hour) * dayWidth, 1.0) << "day " << day;

    // Scores rise linearly from zero at the plot's bottom edge.
    const double scores[] = {12'000, 30'000, 21'000, 76'050};
    const double pixelsPerPoint = (points[0].y() - points[3].y()) / (scores[3] - scores[0]);
    ASSERT_GT(pixelsPerPoint, 0) << "a higher score is drawn lower";
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(points[i].y(), plot.top() + plot.height() - scores[i] * pixelsPerPoint, 1.0)
            << "drill " << i;
}

TEST(ProgressConfusions, RowsShowTheRadicalsMostFrequentFirstWithBarsInProportion) {
    const QImage& image = smallHistoryImage();
    struct Row {
        const char16_t* asked;
        const char16_t* typed;
        int count;
    };
    const Row rows[] = {{u"人", u"手", 3}, {u"月", u"竹", 2}, {u"日", u"山", 1}};
    const QFont kai = progress_qt::radicalFont();
    int longest = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const progress_qt::ConfusionRowPlaces places = progress_qt::confusionRowPlaces(i);
        for (const auto& [cell, glyph] : {std::pair{places.askedRadical, rows[i].asked},
                                          std::pair{places.typedRadical, rows[i].typed}}) {
            const QRect area = qtui::toQRect(cell);
            const QImage alone =
                withText(blankWindow(), area, kai, Qt::AlignCenter, QString::fromUtf16(glyph));
            EXPECT_EQ(crop(image, area), crop(alone, area));
        }
        const auto bar = extent(image, qtui::toQRect(places.bar).adjusted(0, 0, 2, 0),
                                near(progress_style::confusionBar, 30));
        ASSERT_TRUE(bar);
        if (i == 0)
            longest = bar->width();
        EXPECT_EQ(bar->left(), places.bar.left);
        EXPECT_NEAR(bar->width(), longest * rows[i].count / 3.0, 1.0);
    }
    EXPECT_EQ(longest, progress_qt::confusionRowPlaces(0).bar.width);
    EXPECT_TRUE(all(image, qtui::toQRect(progress_qt::confusionRowPlaces(3).row), isWhite))
        << "a fourth row where there are three confusions";
}

TEST(ProgressEmpty, SaysThereIsNothingYetAndShowsNothingElse) {
    const QImage image = render(history::ProgressSummary{}, QStringLiteral("empty-history"));
    const QRect message = qtui::toQRect(progress::layout::nothingYet);
    const QRect title = qtui::toQRect(progress::layout::title);
    const QRect chinese(message.left(), message.top(), message.width(), message.height() / 2);
    const QRect english = message.adjusted(0, message.height() / 2, 0, 0);
    for (const QRect& line : {chinese, english}) {
        const auto ink = extent(image, line, isInk);
        ASSERT_TRUE(ink);
        // Within a quarter of a glyph: the full stop's ink sits at the left of its cell.
        EXPECT_NEAR(ink->center().x(), image.width() / 2, 8) << "the text is not centred";
    }
    int elsewhere = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            elsewhere += !message.contains(x, y) && !title.contains(x, y) &&
                         !isWhite(image.pixelColor(x, y));
    EXPECT_EQ(elsewhere, 0);
}

TEST(ProgressYear, ColoursEveryLetterKeyAndListsTheTenMostFrequentConfusions) {
    const QImage image = render(progress_fixtures::yearOfDrills(), QStringLiteral("year"));
    for (const char16_t letter : LetterTable)
        EXPECT_EQ(count(image, shownFace(static_cast<char>(letter)), isWhite), 0)
            << static_cast<char>(letter);
    using progress_qt::confusionRowPlaces;
    EXPECT_GT(count(image, qtui::toQRect(confusionRowPlaces(9).typedRadical), isDark), 0);
    EXPECT_TRUE(all(image, qtui::toQRect(confusionRowPlaces(10).row), isWhite))
        << "an eleventh row";
    const QRect plot = qtui::toQRect(progress::layout::chartPlot).adjusted(-6, -6, 6, 6);
    EXPECT_GT(count(image, plot, near(progress_style::graduatedPoint, 40)), 0)
        << "no graduated drill shows";
}

} // namespace
