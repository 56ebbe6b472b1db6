// The Windows progress window painted with GDI into a bitmap from small histories with known
// counts, and read back from its pixels as the Linux window is: the keys' colours and times, the
// chart's points, the confusion rows, the text of an empty history. Each painting is also saved
// as a BMP under the build's screenshots.
#include "base/letters.h"
#include "painted_progress.h"
#include "progress/keyboard_colouring.h"
#include "progress/panel_style.h"
#include "progress/practice_panel_style.h"
#include "progress/progress_layout.h"
#include "progress/progress_view.h"
#include "progress/radical_practice_part.h"
#include "progress/share_colours.h"
#include "progress/win32/gdi_canvas.h"
#include "progress/win32/progress_window.h"
#include "progress_fixtures.h"
#include "ui/win32/device_bitmap.h"
#include "ui/win32/font_book.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace painted_progress;
namespace style = progress::style;

namespace {

const progress::ToLocalTime utc = [](std::int64_t ms) { return ms; };

// The fonts and GDI+ for every painting of the test program.
struct PaintingTools {
    progress_win32::GdiplusSession gdiplus;
    win32ui::FontBook fonts{std::filesystem::path(KESTROVA_KAI_FONT_FOLDER)};
};
PaintingTools& tools() {
    static PaintingTools made;
    return made;
}

// A painting and its pixels.
struct Painting {
    std::shared_ptr<win32ui::DeviceBitmap> bitmap;
    PixelGrid pixels;
};

Painting paintingOf(win32ui::DeviceBitmap bitmap) {
    auto shared = std::make_shared<win32ui::DeviceBitmap>(std::move(bitmap));
    // The pixels keep the bitmap alive, so they can outlive the painting.
    return {shared, {shared->width(), shared->height(), [shared](int x, int y) {
                         return ui::Color::fromRgb(
                             shared->pixels()[static_cast<std::size_t>(y) * shared->width() + x]);
                     }}};
}

// A BMP of the bitmap: file header, information header, then the rows from the top, opaque (GDI
// leaves the fourth byte of what it draws zero).
void saveBmp(const win32ui::DeviceBitmap& bitmap, const std::string& name) {
    const std::filesystem::path folder(KESTROVA_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    std::FILE* file = std::fopen((folder / (name + ".bmp")).string().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = bitmap.width();
    info.biHeight = -bitmap.height();
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    const DWORD pixelBytes = static_cast<DWORD>(bitmap.width()) * bitmap.height() * 4;
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42; // "BM"
    header.bfOffBits = sizeof(header) + sizeof(info);
    header.bfSize = header.bfOffBits + pixelBytes;
    std::fwrite(&header, sizeof(header), 1, file);
    std::fwrite(&info, sizeof(info), 1, file);
    std::vector<std::uint32_t> opaque(bitmap.pixels(),
                                      bitmap.pixels() + bitmap.width() * bitmap.height());
    for (std::uint32_t& pixel : opaque)
        pixel |= 0xFF000000u;
    std::fwrite(opaque.data(), pixelBytes, 1, file);
    std::fclose(file);
}

Painting render(const history::ProgressSummary& summary, const std::string& screenshot,
                unsigned dpi = win32ui::DeviceScale::baseDpi,
                progress::ProgressPage page = progress::ProgressPage::radicals) {
    win32ui::DeviceBitmap bitmap = progress_win32::renderProgress(
        progress::makeProgressView(summary, utc), tools().fonts, win32ui::DeviceScale(dpi), page);
    saveBmp(bitmap, "progress-" + screenshot);
    return paintingOf(std::move(bitmap));
}

const Painting& smallHistoryImage() {
    static const Painting painting = render(progress_fixtures::smallHistory(), "96dpi");
    return painting;
}

history::ProgressSummary withoutMedians(history::ProgressSummary summary) {
    for (history::LetterStats& letter : summary.letters)
        letter.medianResponseMs = -1;
    return summary;
}

// The painting with text drawn over it at the place, as the window draws it.
Painting withText(const Painting& under, const ui::Rect& area, const progress::TextStyle& text,
                  progress::Alignment alignment, std::u16string_view words) {
    win32ui::DeviceBitmap copy(under.bitmap->width(), under.bitmap->height());
    under.bitmap->drawAt(copy.context(), 0, 0);
    progress_win32::canvasOn(copy.context(), win32ui::DeviceScale(), tools().fonts)
        ->text(area, alignment, text, words);
    return paintingOf(std::move(copy));
}

Painting blankWindow() {
    const ui::Size size = progress::layout::windowSize;
    win32ui::DeviceBitmap blank(size.width, size.height);
    std::fill(blank.pixels(), blank.pixels() + size.width * size.height, 0xFFFFFFu);
    return paintingOf(std::move(blank));
}

TEST(ProgressKeyboard, EachAskedKeyTakesTheColourOfItsShareAsTheLegendShowsIt) {
    const PixelGrid& image = smallHistoryImage().pixels;
    for (const ShareCase c : askedKeyShares) {
        SCOPED_TRACE(std::string("key ") + c.letter);
        const ui::Color expected = progress::shareColour(c.share);
        for (const ui::Point point : colouredPoints(c.letter))
            EXPECT_EQ(image.at(point.x, point.y), expected) << "at " << point.x << "," << point.y;
        // The letter's loops are coloured too: nothing of the face is left white.
        EXPECT_EQ(count(image, shownFace(c.letter), isWhite), 0);
        const ui::Point legend = legendPoint(c.share);
        EXPECT_TRUE(closeTo(expected, 6)(image.at(legend.x, legend.y)))
            << "the legend shows another colour at " << c.share * 100 << " %";
    }
}

TEST(ProgressKeyboard, KeysNeverAskedStayWhiteWithTheirBlackLetter) {
    const PixelGrid& image = smallHistoryImage().pixels;
    const auto whiteOrBlack = [](ui::Color c) { return isWhite(c) || c == ui::colors::black; };
    for (const char letter : neverAskedLetters) {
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
    for (const unsigned dpi : {96u, 144u, 192u}) {
        SCOPED_TRACE(dpi);
        const Painting painting = render(summary, "keyboard-" + std::to_string(dpi) + "dpi", dpi);
        const win32ui::DeviceScale scale(dpi);
        const KeyboardInk ink = keyboardInk(painting.pixels, scale.factor(), picture);
        EXPECT_EQ(ink.foreignColours, 0);
        if (scale.isOne())
            inkAtOne = ink.lettersInk;
        EXPECT_NEAR(ink.lettersInk, inkAtOne * scale.factor(), inkAtOne * scale.factor() * 0.2)
            << "the letters' ink does not grow with the density";
        // The key a, coloured at 90 %, fills its face's device pixels at every density.
        const RECT face = scale.device(shownFace('a'));
        EXPECT_EQ(painting.pixels.at(face.right - 2, face.top + 1), progress::shareColour(0.9));
    }
}

TEST(ProgressKeyboard, EachKeyShowsItsMedianTimeUnderItsLetter) {
    const Painting& image = smallHistoryImage();
    const Painting bare =
        render(withoutMedians(progress_fixtures::smallHistory()), "without-medians");
    const progress::TextStyle median{progress::Face::latin, style::keys::medianSize, style::text,
                                     true};
    for (const MedianCase c : keyMedians) {
        SCOPED_TRACE(std::string("key ") + c.letter);
        const ui::Rect area = style::keys::medianArea(keyOf(c.letter).face.front());
        const Painting expected = withText(bare, area, median, progress::align::centre, c.text);
        ASSERT_FALSE(samePixels(expected.pixels, bare.pixels, area));
        EXPECT_TRUE(samePixels(image.pixels, expected.pixels, area));
    }
    for (const char letter : lettersWithoutMedian) {
        const ui::Rect area = style::keys::medianArea(keyOf(letter).face.front());
        EXPECT_TRUE(samePixels(image.pixels, bare.pixels, area)) << letter;
    }
}

TEST(ProgressChart, ShowsEveryDrillInOrderAtItsScore) {
    const PixelGrid& image = smallHistoryImage().pixels;
    const ui::Rect plot = progress::layout::chartPlot;
    const ui::Rect around{plot.left - 6, plot.top - 6, plot.width + 12, plot.height + 12};
    expectDrillsInOrderAtTheirScores(
        blobCentres(image, around, closeTo(style::drillPoint, 40)),
        blobCentres(image, around, closeTo(style::graduatedPoint, 40)));
}

TEST(ProgressConfusions, RowsShowTheRadicalsMostFrequentFirstWithBarsInProportion) {
    const PixelGrid& image = smallHistoryImage().pixels;
    const Painting blank = blankWindow();
    const progress::TextStyle kai{progress::Face::kai, style::confusions::radicalSize, style::text};
    int longest = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ConfusionCase& row = confusionRows[i];
        const style::confusions::RowPlaces places = style::confusions::rowPlaces(i);
        for (const auto& [cell, glyph] : {std::pair{places.askedRadical, row.asked},
                                          std::pair{places.typedRadical, row.typed}}) {
            const Painting alone = withText(blank, cell, kai, progress::align::centre, glyph);
            ASSERT_GT(count(alone.pixels, cell, isDark), 0);
            EXPECT_TRUE(samePixels(image, alone.pixels, cell));
        }
        const ui::Rect barArea{places.bar.left, places.bar.top, places.bar.width + 2,
                               places.bar.height};
        const auto bar = extent(image, barArea, closeTo(style::confusionBar, 30));
        ASSERT_TRUE(bar);
        if (i == 0)
            longest = bar->width;
        EXPECT_EQ(bar->left, places.bar.left);
        EXPECT_NEAR(bar->width, longest * row.count / 3.0, 1.0);
    }
    EXPECT_EQ(longest, style::confusions::rowPlaces(0).bar.width);
    EXPECT_TRUE(all(image, style::confusions::rowPlaces(3).row, isWhite))
        << "a fourth row where there are three confusions";
}

TEST(ProgressTabs, ShowWhichPageIsShown) {
    expectTabsShowing(smallHistoryImage().pixels, progress::ProgressPage::radicals);
    expectTabsShowing(render(progress_fixtures::smallHistory(), "96dpi-characters",
                             win32ui::DeviceScale::baseDpi, progress::ProgressPage::characters)
                          .pixels,
                      progress::ProgressPage::characters);
}

TEST(ProgressShapes, ShowsEachShapesStandingAndTheConfusedShapes) {
    const history::ProgressSummary summary =
        progress_fixtures::withShapeAnswers(progress_fixtures::smallHistory());
    const Painting image = render(summary, "96dpi-shapes", win32ui::DeviceScale::baseDpi,
                                  progress::ProgressPage::shapes);
    expectTabsShowing(image.pixels, progress::ProgressPage::shapes);
    expectTheShapePageOfTheShapeAnswers(image.pixels,
                                        progress::makeProgressView(summary, utc).shapes);
}

TEST(ProgressCard, MarksTheShapesStillMissedOnTheCard) {
    const history::ProgressSummary summary =
        progress_fixtures::withShapeAnswers(progress_fixtures::smallHistory());
    const Painting image =
        render(summary, "96dpi-card", win32ui::DeviceScale::baseDpi, progress::ProgressPage::card);
    expectTabsShowing(image.pixels, progress::ProgressPage::card);
    expectTheCardPageMarksTheMissedShapes(image.pixels,
                                          progress::makeProgressView(summary, utc).shapes);
}

// The small history with the practice's view of the fixture's answers right of the chart; with
// no focus, its line says so instead of the focus radicals.
TEST(ProgressPractice, ShowsEachRadicalsEstimateTrendAndTheFocus) {
    progress::ProgressView view =
        progress::makeProgressView(progress_fixtures::smallHistory(), utc);
    view.practice = progress::makeRadicalPracticePart(progress_fixtures::practiceAnswers());
    const auto paint = [&view] {
        return paintingOf(progress_win32::renderProgress(
            view, tools().fonts, win32ui::DeviceScale(), progress::ProgressPage::radicals));
    };
    const Painting image = paint();
    saveBmp(*image.bitmap, "progress-96dpi-practice");
    expectThePracticePanel(image.pixels, view.practice);
    view.practice.focus.clear();
    EXPECT_FALSE(samePixels(image.pixels, paint().pixels, style::practice_panel::focusLine));
}

TEST(ProgressCharacters, ShowsTheGradesTheSlipsInCodesAndTheCharactersMostMissed) {
    const history::ProgressSummary summary = progress_fixtures::smallHistory();
    const Painting image = render(summary, "96dpi-characters", win32ui::DeviceScale::baseDpi,
                                  progress::ProgressPage::characters);
    expectTheCharacterPageOfTheSmallHistory(image.pixels,
                                            progress::makeProgressView(summary, utc).characters);
    // The character is drawn as the Kai face draws it, where its cell says.
    const ui::Rect cell = style::missed::rowPlaces(0).character;
    const Painting alone = withText(
        blankWindow(), cell, {progress::Face::kai, style::missed::characterSize, style::text},
        progress::align::centre, u"明");
    ASSERT_GT(count(alone.pixels, cell, isDark), 0);
    EXPECT_TRUE(samePixels(image.pixels, alone.pixels, cell));
}

TEST(ProgressCharacters, ShowsAMissedCodesHeadAndBodyInTheDrillsColours) {
    expectMissedCodesPartsInTheirColours(render(progress_fixtures::smallHistory(),
                                                "96dpi-characters", win32ui::DeviceScale::baseDpi,
                                                progress::ProgressPage::characters)
                                             .pixels);
}

TEST(ProgressEmpty, SaysThereIsNothingYetAndShowsNothingElse) {
    const PixelGrid image = render(history::ProgressSummary{}, "empty-history").pixels;
    const ui::Rect message = progress::layout::nothingYet;
    const ui::Rect title = progress::layout::title;
    const int half = message.height / 2;
    for (const ui::Rect& line : {ui::Rect{message.left, message.top, message.width, half},
                                 ui::Rect{message.left, message.top + half, message.width, half}}) {
        const auto ink = extent(image, line, isInk);
        ASSERT_TRUE(ink);
        // Within a quarter of a glyph: the full stop's ink sits at the left of its cell.
        EXPECT_NEAR(ink->left + ink->width / 2.0, image.width / 2.0, 8)
            << "the text is not centred";
    }
    EXPECT_GT(count(image, title, isDark), 0) << "no title";
    int elsewhere = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            elsewhere +=
                !message.contains({x, y}) && !title.contains({x, y}) && !isWhite(image.at(x, y));
    EXPECT_EQ(elsewhere, 0);
}

TEST(ProgressYear, ColoursEveryLetterKeyAndListsTheTenMostFrequentConfusions) {
    const PixelGrid image = render(progress_fixtures::yearOfDrills(), "year").pixels;
    for (const char16_t letter : LetterTable)
        EXPECT_EQ(count(image, shownFace(static_cast<char>(letter)), isWhite), 0)
            << static_cast<char>(letter);
    EXPECT_GT(count(image, style::confusions::rowPlaces(9).typedRadical, isDark), 0);
    EXPECT_TRUE(all(image, style::confusions::rowPlaces(10).row, isWhite)) << "an eleventh row";
    const ui::Rect plot = progress::layout::chartPlot;
    EXPECT_GT(count(image, {plot.left - 6, plot.top - 6, plot.width + 12, plot.height + 12},
                    closeTo(style::graduatedPoint, 40)),
              0)
        << "no graduated drill shows";
}

// The window at twice the density is the same window: the title and the chart's points where
// they lie at 96 dpi, twice as far from the corner.
TEST(ProgressDensity, TwiceTheDensityPaintsTheSameWindowTwiceAsLarge) {
    const Painting large = render(progress_fixtures::smallHistory(), "192dpi", 192);
    EXPECT_EQ(large.pixels.width, 2 * progress::layout::windowSize.width);
    EXPECT_EQ(large.pixels.height, 2 * progress::layout::windowSize.height);
    const ui::Rect plot = progress::layout::chartPlot;
    const ui::Rect around{2 * plot.left - 12, 2 * plot.top - 12, 2 * plot.width + 24,
                          2 * plot.height + 24};
    const auto drills = blobCentres(large.pixels, around, closeTo(style::drillPoint, 40));
    const auto small = blobCentres(smallHistoryImage().pixels,
                                   {plot.left - 6, plot.top - 6, plot.width + 12, plot.height + 12},
                                   closeTo(style::drillPoint, 40));
    ASSERT_EQ(drills.size(), small.size());
    for (std::size_t i = 0; i < drills.size(); ++i) {
        EXPECT_NEAR(drills[i].x + 0.5, 2 * (small[i].x + 0.5), 2.0);
        EXPECT_NEAR(drills[i].y + 0.5, 2 * (small[i].y + 0.5), 2.0);
    }
}

} // namespace
