// The keyboard picture as the window shows it at the densities Qt picks for common screens: drawn
// from its shapes at the device's own pixels, not its 96-dpi bitmap scaled, and pixel for pixel
// the bitmap at 1x. Each test saves what it read under the build's screenshots folder.
#include "drill/form1.h"
#include "image_probe.h"
#include "keyboard/key_table.h"
#include "keyboard/pixel_font.h"
#include "ui/qt/form_renderer.h"
#include "ui/qt/picture_drawing_painting.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/qt_runtime.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace image_probe;

namespace {

const QColor yellow(0xFF, 0xFF, 0x00);
const QColor gray(0x80, 0x80, 0x80);
const QColor silver(0xC0, 0xC0, 0xC0);
const QColor black(Qt::black);
const QColor white(Qt::white);

bool isBlack(QColor color) {
    return color == black;
}

// Black ink, or the greater part of a smooth stroke's edge.
bool isStroke(QColor color) {
    constexpr int lightest = 96;
    return std::max({color.red(), color.green(), color.blue()}) < lightest;
}

bool isPictureColour(QColor color) {
    return color == white || color == black || color == gray || color == silver || color == yellow;
}

std::string scaleName(double scale) {
    std::string name = QString::number(scale).toStdString();
    return name + "x";
}

void saveScreenshot(const QImage& image, const std::string& name) {
    const QString folder = QStringLiteral(KESTROVA_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    QImage saved = image;
    saved.setDevicePixelRatio(1);
    ASSERT_TRUE(saved.save(folder + QLatin1Char('/') + QString::fromStdString(name) + ".png"));
}

// A pixel inside a straight stroke of a glyph: ink above and below it and none beside it, or
// the other way round.
struct StrokeMiddle {
    ui::Point at;
    bool upright;
};

std::vector<StrokeMiddle> strokeMiddles(const keyboard::PixelFont::PlacedGlyph& placed) {
    const std::vector<std::string_view>& rows = placed.glyph->rows;
    const auto ink = [&](int x, int y) {
        return y >= 0 && y < static_cast<int>(rows.size()) && x >= 0 &&
               x < static_cast<int>(rows[y].size()) && rows[y][x] == '#';
    };
    std::vector<StrokeMiddle> middles;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const bool across = ink(x - 1, y) || ink(x + 1, y);
            const bool along = ink(x, y - 1) || ink(x, y + 1);
            if (ink(x, y) && ink(x, y - 1) && ink(x, y + 1) && !across)
                middles.push_back({{placed.x + x, placed.y + y}, true});
            if (ink(x, y) && ink(x - 1, y) && ink(x + 1, y) && !along)
                middles.push_back({{placed.x + x, placed.y + y}, false});
        }
    }
    return middles;
}

class DrillWindow {
protected:
    DrillWindow() {
        form.create();
        form.activate();
    }

    // The picture as the question cycle leaves it: restored from the clean copy, then one key lit.
    void restore() { form.imgKeyboard.copyBitmapFrom(form.imgBackup); }
    void light(char16_t code) {
        restore();
        form.ShowKeyboardPosition(code);
    }

    qtui::QtRuntime runtime;
    TForm1 form{runtime};
};

class KeyboardAtDensity : public DrillWindow, public ::testing::TestWithParam<double> {
protected:
    double scale() const { return GetParam(); }
    QImage render() const { return qtui::renderForm(form, scale()); }

    // The device pixels that a picture rectangle touches, and those wholly inside it.
    QRect touched(const ui::Rect& r) const { return onDevice(r, false); }
    QRect inside(const ui::Rect& r) const { return onDevice(r, true); }
    // The device pixel holding a picture pixel's centre.
    QPoint centreOf(ui::Point p) const {
        const ui::Rect at = onWindow({p.x, p.y, 1, 1});
        return {static_cast<int>(std::floor((at.left + 0.5) * scale())),
                static_cast<int>(std::floor((at.top + 0.5) * scale()))};
    }
    QRect keyboardArea() const {
        return touched(
            {0, 0, form.imgKeyboard.bitmap().width(), form.imgKeyboard.bitmap().height()});
    }

    // The picture's bitmap with its pixels repeated to this density: the blocky picture that the
    // shapes replace.
    QImage scaledBitmap() const {
        const QImage picture = qtui::toQImage(form.imgKeyboard.bitmap());
        QImage scaled =
            picture.scaled(qRound(picture.width() * scale()), qRound(picture.height() * scale()),
                           Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QImage window(render().size(), QImage::Format_RGB32);
        window.fill(Qt::white);
        QPainter(&window).drawImage(keyboardArea().topLeft(), scaled);
        return window;
    }

private:
    QRect onDevice(const ui::Rect& r, bool whollyInside) const {
        const ui::Rect at = onWindow(r);
        // A starting edge rounds up and an ending one down for the pixels wholly inside.
        const auto edge = [&](int position, bool starting) {
            const double device = position * scale();
            return static_cast<int>(starting == whollyInside ? std::ceil(device)
                                                             : std::floor(device));
        };
        return QRect(QPoint(edge(at.left, true), edge(at.top, true)),
                     QPoint(edge(at.right(), false) - 1, edge(at.bottom(), false) - 1));
    }

    ui::Rect onWindow(const ui::Rect& r) const {
        const ui::Rect keyboard = form.imgKeyboard.bounds();
        return {keyboard.left + r.left, keyboard.top + r.top, r.width, r.height};
    }
};

// Keys with loops in their legends, the L-shaped Enter, the widest key and a digit with two
// legends and three white areas.
TEST_P(KeyboardAtDensity, LitKeyIsLitOverItsWholeFaceAndNowhereElse) {
    for (const char16_t code : {u'q', u'b', u'\r', u' ', u'8', u'e'}) {
        const keyboard::KeyRow* key = keyboard::findKeyRow(code);
        SCOPED_TRACE(std::string(key->name));
        restore();
        const QImage unlit = render();
        light(code);
        const QImage lit = render();
        if (code == u'q')
            saveScreenshot(crop(lit, keyboardArea()), "keyboard-" + scaleName(scale()));
        if (code == u'q' && scale() == 2)
            saveScreenshot(lit, "window-2x");

        std::vector<QRect> touchedParts, insideParts;
        for (const ui::Rect& part : key->face) {
            touchedParts.push_back(touched(part));
            insideParts.push_back(inside(part));
        }
        const auto within = [](QPoint p, const std::vector<QRect>& parts) {
            return std::ranges::any_of(parts, [p](const QRect& part) { return part.contains(p); });
        };
        int leftUnlit = 0, legendLost = 0, blurredEdge = 0, whiteInFace = 0;
        for (const QRect& part : touchedParts) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    const QPoint p(x, y);
                    const QColor before = unlit.pixelColor(p);
                    const QColor after = lit.pixelColor(p);
                    if (within(p, insideParts)) {
                        whiteInFace += before == white;
                        // White turns yellow, black stays black, and the smooth edge of a stroke
                        // shows over yellow: no white or blue is left anywhere in the face.
                        leftUnlit += before == white ? after != yellow : after.blue() != 0;
                        legendLost += before == black && after != black;
                    } else {
                        // Where the face's edge falls inside a device pixel: face or bevel, whole.
                        blurredEdge += after != yellow && after != before;
                    }
                }
            }
        }
        // Everywhere else the two pictures are the same.
        const auto outsideFace = [&](QImage image) {
            for (const QRect& part : touchedParts)
                for (int y = part.top(); y <= part.bottom(); ++y)
                    for (int x = part.left(); x <= part.right(); ++x)
                        image.setPixelColor(x, y, white);
            return image;
        };
        const QRect face = inside(key->face.front());
        EXPECT_GT(whiteInFace, face.width() * face.height() / 2) << "the clean face is not white";
        EXPECT_EQ(leftUnlit, 0) << "pixels of the face not lit";
        EXPECT_EQ(legendLost, 0) << "legend pixels not black";
        EXPECT_EQ(blurredEdge, 0) << "face edge pixels neither lit nor as before";
        EXPECT_TRUE(outsideFace(lit) == outsideFace(unlit)) << "pixels outside the face changed";
    }
}

// Every capital of the letter keys, as the drill lights them: inside its straight strokes a
// capital is one device pixel thin and solid black, and it has its size at this density.
TEST_P(KeyboardAtDensity, LegendsAreDrawnInStrokesOneDevicePixelThin) {
    const QImage image = render();
    const QImage bitmapScaled = scaledBitmap();
    // Strokes that are not one black device pixel across, where the middle of a glyph stroke is.
    const auto thickOrBlurred = [&](const QImage& shown, const std::vector<StrokeMiddle>& middles) {
        int found = 0;
        for (const StrokeMiddle& middle : middles) {
            const QPoint at = centreOf(middle.at);
            const QPoint across = middle.upright ? QPoint(1, 0) : QPoint(0, 1);
            found += !isBlack(shown.pixelColor(at)) || isBlack(shown.pixelColor(at - across)) ||
                     isBlack(shown.pixelColor(at + across));
        }
        return found;
    };
    int middlesSeen = 0;
    int scaledBitmapFaults = 0;
    const keyboard::PixelFont& font = keyboard::legendFont();
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const std::u16string_view text(&letter, 1);
        SCOPED_TRACE(std::string(1, static_cast<char>(letter)));
        const ui::Rect face = keyboard::findKeyRow(letter)->face.front();
        // Letters sit 1 px right of the face's left edge and 2 px below its top.
        const auto placed = font.layOut(text, face.left + 1, face.top + 2);
        ASSERT_EQ(placed.size(), 1u);
        const std::vector<StrokeMiddle> middles = strokeMiddles(placed.front());
        middlesSeen += static_cast<int>(middles.size());
        EXPECT_EQ(thickOrBlurred(image, middles), 0);
        scaledBitmapFaults += thickOrBlurred(bitmapScaled, middles);

        const int width = font.textWidth(text);
        const int height = font.textHeight(text);
        const QRect cell =
            touched({placed.front().x, placed.front().y, width, height}).adjusted(-1, -1, 1, 1);
        const auto ink = extent(image, cell, isStroke);
        ASSERT_TRUE(ink) << "no legend";
        // From the first pixel centre to the last, plus the one device pixel of the stroke.
        EXPECT_NEAR(ink->width(), (width - 1) * scale() + 1, 1.5);
        EXPECT_NEAR(ink->height(), (height - 1) * scale() + 1, 1.5);
    }
    EXPECT_GT(middlesSeen, 26 * 3);
    EXPECT_GT(scaledBitmapFaults, 0) << "the check would not tell a scaled bitmap";
}

TEST_P(KeyboardAtDensity, FrameAndLinesAreSharpAtDevicePixels) {
    const QImage image = render();

    // Across the upper row's last face row, below every legend: faces, bevels and the black lines
    // between keys, all in the picture's own colours, and every line between two keys equally
    // thick.
    const int row = centreOf({0, 85}).y();
    const int from = centreOf({54, 0}).x();
    const int to = centreOf({340, 0}).x();
    int runStart = -1;
    for (int x = from; x <= to; ++x) {
        const QColor color = image.pixelColor(x, row);
        EXPECT_TRUE(isPictureColour(color)) << "blended colour at " << x;
        if (color == black && runStart < 0)
            runStart = x;
        if (color != black && runStart >= 0) {
            EXPECT_GE(x - runStart, std::floor(2 * scale())) << "line at " << runStart;
            EXPECT_LE(x - runStart, std::ceil(2 * scale())) << "line at " << runStart;
            runStart = -1;
        }
    }

    // The frame's cut corner at the top left: its outer edge moves one device pixel a row,
    // where a scaled bitmap's staircase moves a 96-dpi pixel every 96-dpi row.
    const QImage scaled = scaledBitmap();
    const auto outerEdges = [&](const QImage& picture) {
        std::vector<int> edges;
        const int left = centreOf({0, 0}).x();
        for (int y = centreOf({0, 3}).y(); y <= centreOf({0, 9}).y(); ++y) {
            int x = left;
            while (x < picture.width() && !isStroke(picture.pixelColor(x, y)))
                ++x;
            edges.push_back(x);
        }
        return edges;
    };
    const auto largestStep = [](const std::vector<int>& edges) {
        int step = 0;
        for (std::size_t i = 1; i < edges.size(); ++i)
            step = std::max(step, std::abs(edges[i] - edges[i - 1]));
        return step;
    };
    const std::vector<int> edges = outerEdges(image);
    EXPECT_EQ(largestStep(edges), 1);
    EXPECT_NEAR(edges.front() - edges.back(), 6 * scale(), 2) << "not a diagonal";
    EXPECT_GT(largestStep(outerEdges(scaled)), 1) << "the check would not tell a scaled bitmap";

    // The light rule over each lamp is one device pixel high.
    for (const int lampMiddle : {490, 520, 551}) {
        const QPoint middle = centreOf({lampMiddle, 29});
        const QRect column(middle.x(), centreOf({0, 26}).y(), 1,
                           centreOf({0, 32}).y() - centreOf({0, 26}).y());
        EXPECT_EQ(count(image, column, near(silver, 0)), 1) << "lamp at " << lampMiddle;
    }
}

INSTANTIATE_TEST_SUITE_P(CommonScreens, KeyboardAtDensity, ::testing::Values(1.25, 1.5, 2.0, 3.0),
                         [](const auto& info) {
                             std::string name = scaleName(info.param);
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

class KeyboardAtOne : public DrillWindow, public ::testing::Test {};

TEST_F(KeyboardAtOne, TheWindowShowsThePicturesPixelsExactly) {
    light(u'q');
    const QImage image = qtui::renderForm(form, 1.0);
    const QRect area = qtui::toQRect(form.imgKeyboard.bounds());
    saveScreenshot(crop(image, area), "keyboard-1x");
    EXPECT_EQ(crop(image, area).convertToFormat(QImage::Format_RGB32),
              qtui::toQImage(form.imgKeyboard.bitmap()));
}

// The shapes and the bitmap are one picture: drawn at 96 dpi the shapes give the bitmap's
// colours, a lit key included, but for the smooth edges of diagonals and the frame's corners.
TEST_F(KeyboardAtOne, TheShapesDrawTheSamePictureAsTheBitmap) {
    light(u'r');
    const QRect area = qtui::toQRect(form.imgKeyboard.bounds());
    QImage shapes(qtui::renderForm(form, 1.0).size(), QImage::Format_RGB32);
    shapes.fill(Qt::white);
    {
        QPainter painter(&shapes);
        qtui::paintPictureDrawing(painter, form.imgKeyboard);
    }
    const ui::Bitmap& bitmap = form.imgKeyboard.bitmap();
    const int corner = 12;
    // Black and white, yellow and white, are told apart; the smooth edge of a line is not.
    const auto alike = [](QColor a, QColor b) {
        constexpr int tolerance = 127;
        return std::abs(a.red() - b.red()) <= tolerance &&
               std::abs(a.green() - b.green()) <= tolerance &&
               std::abs(a.blue() - b.blue()) <= tolerance;
    };
    int differing = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const bool inFrameCorner = (x < corner || x >= bitmap.width() - corner) &&
                                       (y < corner || y >= bitmap.height() - corner);
            const QColor drawn = shapes.pixelColor(area.left() + x, area.top() + y);
            if (!inFrameCorner && !alike(qtui::toQColor(bitmap.pixel(x, y)), drawn))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
