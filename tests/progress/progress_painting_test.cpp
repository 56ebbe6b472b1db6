// The progress window painted offscreen from small histories with known counts, and read back
// from its pixels: the keys' colours and times, the chart's points, the confusion rows, the
// text of an empty history. Each rendering is also saved under the build's screenshots.
#include "base/letters.h"
#include "image_probe.h"
#include "keyboard/key_table.h"
#include "painted_progress.h"
#include "progress/keyboard_colouring.h"
#include "progress/panel_style.h"
#include "progress/practice_panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_page.h"
#include "progress/progress_view.h"
#include "progress/qt/progress_window.h"
#include "progress/qt/qt_canvas.h"
#include "progress/radical_practice_part.h"
#include "progress/share_colours.h"
#include "progress_fixtures.h"
#include "ui/qt/picture_drawing_painting.h"
#include "ui/qt/qt_conversions.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

using namespace image_probe;

namespace {

const progress::ToLocalTime utc = [](std::int64_t ms) { return ms; };

QImage render(const history::ProgressSummary& summary, const QString& screenshot,
              qreal devicePixelRatio = 1.0,
              progress::ProgressPage page = progress::ProgressPage::radicals) {
    const QImage image = progress_qt::renderProgress(progress::makeProgressView(summary, utc),
                                                     devicePixelRatio, page);
    QDir().mkpath(QStringLiteral(KESTROVA_SCREENSHOT_DIR));
    image.save(QStringLiteral(KESTROVA_SCREENSHOT_DIR "/progress-%1.png").arg(screenshot));
    return image;
}

const QImage& smallHistoryImage() {
    static const QImage image = render(progress_fixtures::smallHistory(), "small-history");
    return image;
}

QRect shownFace(char letter) {
    return qtui::toQRect(painted_progress::shownFace(letter));
}

QColor shareColour(double share) {
    return qtui::toQColor(progress::shareColour(share));
}

// The image with text drawn over it at the place, as the window draws it.
QImage withText(QImage image, const ui::Rect& area, const progress::TextStyle& style,
                progress::Alignment alignment, std::u16string_view text) {
    QPainter painter(&image);
    progress_qt::canvasOn(painter)->text(area, alignment, style, text);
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

painted_progress::PixelGrid pixelsOf(const QImage& image) {
    return {image.width(), image.height(),
            [&image](int x, int y) { return ui::Color::fromRgb(image.pixel(x, y) & 0xFFFFFFu); }};
}

TEST(ProgressKeyboard, EachAskedKeyTakesTheColourOfItsShareAsTheLegendShowsIt) {
    const QImage& image = smallHistoryImage();
    for (const painted_progress::ShareCase c : painted_progress::askedKeyShares) {
        SCOPED_TRACE(std::string("key ") + c.letter);
        const QColor expected = shareColour(c.share);
        for (const ui::Point shown : painted_progress::colouredPoints(c.letter))
            EXPECT_EQ(image.pixelColor(shown.x, shown.y), expected)
                << "at " << shown.x << "," << shown.y;
        // The letter's loops are coloured too: nothing of the face is left white.
        EXPECT_EQ(count(image, shownFace(c.letter), isWhite), 0);
        const ui::Point legend = painted_progress::legendPoint(c.share);
        EXPECT_TRUE(near(expected, 6)(image.pixelColor(legend.x, legend.y)))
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
    for (const char letter : painted_progress::neverAskedLetters) {
        SCOPED_TRACE(std::string("key ") + letter);
        EXPECT_TRUE(all(image, shownFace(letter), whiteOrBlack));
        EXPECT_GT(count(image, shownFace(letter), isWhite), 0);
    }
}

// Drawn from the drill's shapes, the keyboard shows only the picture's own colours at any
// density, nothing scaled, averaged or smoothed between them; and its lines stay one device
// pixel thin, so the letters' ink grows with the density, where the picture's pixels blown up
// would grow it with the density's square.
TEST(ProgressKeyboard, IsTheDrillsDrawingInThePicturesOwnColoursAtEveryDensity) {
    const history::ProgressSummary summary = withoutMedians(progress_fixtures::smallHistory());
    const ui::Bitmap picture = progress::colouredKeyboard(summary.letters);
    int inkAtOne = 0;
    for (const qreal density : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(density);
        const QImage image = render(summary, QStringLiteral("density-%1").arg(density), density);
        const painted_progress::KeyboardInk ink =
            painted_progress::keyboardInk(pixelsOf(image), density, picture);
        EXPECT_EQ(ink.foreignColours, 0);
        if (density == 1.0)
            inkAtOne = ink.lettersInk;
        EXPECT_NEAR(ink.lettersInk, inkAtOne * density, inkAtOne * density * 0.2)
            << "the letters' ink does not grow with the density";
        // The key a, coloured at 90 %, fills its face's device pixels at every density.
        const QRect face = shownFace('a');
        EXPECT_EQ(image.pixelColor(qRound((face.right() - 1) * density),
                                   qRound((face.top() + 1) * density)),
                  shareColour(0.9));
    }
}

TEST(ProgressKeyboard, EachKeyShowsItsMedianTimeUnderItsLetter) {
    const QImage& image = smallHistoryImage();
    const QImage bare = render(withoutMedians(progress_fixtures::smallHistory()),
                               QStringLiteral("without-medians"));
    for (const painted_progress::MedianCase c : painted_progress::keyMedians) {
        SCOPED_TRACE(std::string("key ") + c.letter);
        const ui::Rect place =
            progress::style::keys::medianArea(painted_progress::keyOf(c.letter).face.front());
        const QRect area = qtui::toQRect(place);
        const QImage expected = withText(
            bare, place,
            {progress::Face::latin, progress::style::keys::medianSize, progress::style::text, true},
            progress::align::centre, c.text);
        ASSERT_NE(crop(expected, area), crop(bare, area));
        EXPECT_EQ(crop(image, area), crop(expected, area));
    }
    for (const char letter : painted_progress::lettersWithoutMedian) {
        const QRect area = qtui::toQRect(
            progress::style::keys::medianArea(painted_progress::keyOf(letter).face.front()));
        EXPECT_EQ(crop(image, area), crop(bare, area)) << letter;
    }
}

TEST(ProgressChart, ShowsEveryDrillInOrderAtItsScore) {
    const QImage& image = smallHistoryImage();
    const QRect plot = qtui::toQRect(progress::layout::chartPlot);
    const QRect around = plot.adjusted(-6, -6, 6, 6);
    const painted_progress::PixelGrid pixels = pixelsOf(image);
    const ui::Rect area = qtui::toRect(around);
    painted_progress::expectDrillsInOrderAtTheirScores(
        painted_progress::blobCentres(pixels, area,
                                      painted_progress::closeTo(progress::style::drillPoint, 40)),
        painted_progress::blobCentres(
            pixels, area, painted_progress::closeTo(progress::style::graduatedPoint, 40)));
}

TEST(ProgressConfusions, RowsShowTheRadicalsMostFrequentFirstWithBarsInProportion) {
    const QImage& image = smallHistoryImage();
    const auto& rows = painted_progress::confusionRows;
    const progress::TextStyle kai{progress::Face::kai, progress::style::confusions::radicalSize,
                                  progress::style::text};
    int longest = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const progress::style::confusions::RowPlaces places =
            progress::style::confusions::rowPlaces(i);
        for (const auto& [cell, glyph] : {std::pair{places.askedRadical, rows[i].asked},
                                          std::pair{places.typedRadical, rows[i].typed}}) {
            const QRect area = qtui::toQRect(cell);
            const QImage alone = withText(blankWindow(), cell, kai, progress::align::centre, glyph);
            EXPECT_EQ(crop(image, area), crop(alone, area));
        }
        const auto bar = extent(image, qtui::toQRect(places.bar).adjusted(0, 0, 2, 0),
                                near(qtui::toQColor(progress::style::confusionBar), 30));
        ASSERT_TRUE(bar);
        if (i == 0)
            longest = bar->width();
        EXPECT_EQ(bar->left(), places.bar.left);
        EXPECT_NEAR(bar->width(), longest * rows[i].count / 3.0, 1.0);
    }
    EXPECT_EQ(longest, progress::style::confusions::rowPlaces(0).bar.width);
    EXPECT_TRUE(all(image, qtui::toQRect(progress::style::confusions::rowPlaces(3).row), isWhite))
        << "a fourth row where there are three confusions";
}

TEST(ProgressTabs, ShowWhichPageIsShown) {
    painted_progress::expectTabsShowing(pixelsOf(smallHistoryImage()),
                                        progress::ProgressPage::radicals);
    painted_progress::expectTabsShowing(
        pixelsOf(render(progress_fixtures::smallHistory(), "small-history-characters", 1.0,
                        progress::ProgressPage::characters)),
        progress::ProgressPage::characters);
}

// The small history with the practice's view of the fixture's answers right of the chart; with
// no focus, its line says so instead of the focus radicals.
TEST(ProgressPractice, ShowsEachRadicalsEstimateTrendAndTheFocus) {
    progress::ProgressView view =
        progress::makeProgressView(progress_fixtures::smallHistory(), utc);
    view.practice = progress::makeRadicalPracticePart(progress_fixtures::practiceAnswers());
    const QImage image = progress_qt::renderProgress(view);
    QDir().mkpath(QStringLiteral(KESTROVA_SCREENSHOT_DIR));
    image.save(QStringLiteral(KESTROVA_SCREENSHOT_DIR "/progress-practice.png"));
    painted_progress::expectThePracticePanel(pixelsOf(image), view.practice);
    view.practice.focus.clear();
    const QImage noFocus = progress_qt::renderProgress(view);
    EXPECT_FALSE(painted_progress::samePixels(pixelsOf(image), pixelsOf(noFocus),
                                              progress::style::practice_panel::focusLine));
}

TEST(ProgressCharacters, ShowsTheGradesTheSlipsInCodesAndTheCharactersMostMissed) {
    const history::ProgressSummary summary = progress_fixtures::smallHistory();
    const QImage image =
        render(summary, "small-history-characters", 1.0, progress::ProgressPage::characters);
    const progress::ProgressView view = progress::makeProgressView(summary, utc);
    painted_progress::expectTheCharacterPageOfTheSmallHistory(pixelsOf(image), view.characters);
    // The character is drawn as the Kai face draws it, where its cell says.
    const QRect cell = qtui::toQRect(progress::style::missed::rowPlaces(0).character);
    const QImage alone = withText(
        blankWindow(), progress::style::missed::rowPlaces(0).character,
        {progress::Face::kai, progress::style::missed::characterSize, progress::style::text},
        progress::align::centre, u"明");
    EXPECT_EQ(crop(image, cell), crop(alone, cell));
}

TEST(ProgressShapes, ShowsEachShapesStandingAndTheConfusedShapes) {
    const history::ProgressSummary summary =
        progress_fixtures::withShapeAnswers(progress_fixtures::smallHistory());
    const QImage image =
        render(summary, "small-history-shapes", 1.0, progress::ProgressPage::shapes);
    painted_progress::expectTabsShowing(pixelsOf(image), progress::ProgressPage::shapes);
    painted_progress::expectTheShapePageOfTheShapeAnswers(
        pixelsOf(image), progress::makeProgressView(summary, utc).shapes);
}

TEST(ProgressCard, MarksTheShapesStillMissedOnTheCard) {
    const history::ProgressSummary summary =
        progress_fixtures::withShapeAnswers(progress_fixtures::smallHistory());
    const QImage image = render(summary, "small-history-card", 1.0, progress::ProgressPage::card);
    painted_progress::expectTabsShowing(pixelsOf(image), progress::ProgressPage::card);
    painted_progress::expectTheCardPageMarksTheMissedShapes(
        pixelsOf(image), progress::makeProgressView(summary, utc).shapes);
}

TEST(ProgressCharacters, ShowsAMissedCodesHeadAndBodyInTheDrillsColours) {
    painted_progress::expectMissedCodesPartsInTheirColours(
        pixelsOf(render(progress_fixtures::smallHistory(), "small-history-characters", 1.0,
                        progress::ProgressPage::characters)));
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
    using progress::style::confusions::rowPlaces;
    EXPECT_GT(count(image, qtui::toQRect(rowPlaces(9).typedRadical), isDark), 0);
    EXPECT_TRUE(all(image, qtui::toQRect(rowPlaces(10).row), isWhite)) << "an eleventh row";
    const QRect plot = qtui::toQRect(progress::layout::chartPlot).adjusted(-6, -6, 6, 6);
    EXPECT_GT(count(image, plot, near(qtui::toQColor(progress::style::graduatedPoint), 40)), 0)
        << "no graduated drill shows";
}

} // namespace
