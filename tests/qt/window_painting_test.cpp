// The drill's window as the Qt runtime paints it right after start-up, read pixel by pixel at
// the places its layout gives.
#include "drill/form1.h"
#include "image_probe.h"
#include "ui/qt/font_matcher.h"
#include "ui/qt/form_renderer.h"
#include "ui/qt/paint_caches.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/qt_runtime.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

using namespace image_probe;

namespace {

const QColor lime(0x00, 0xFF, 0x00);
const QColor aqua(0x00, 0xFF, 0xFF);
const QColor fuchsia(0xFF, 0x00, 0xFF);

class WindowPainting : public ::testing::Test {
protected:
    WindowPainting() {
        form.create();
        form.activate();
    }

    QImage render() { return qtui::renderForm(form); }

    // The element's area, as the image holds it.
    static QRect area(const ui::Element& element) { return qtui::toQRect(element.bounds()); }

    qtui::QtRuntime runtime;
    TForm1 form{runtime};
};

TEST_F(WindowPainting, PowerKeepsItsRightEdgeWhenItLosesADigit) {
    const QRect powerBand(600, 5, 87, 27);
    form.txtConst.setCaption(u"99");
    const auto twoDigits = extent(render(), powerBand, near(fuchsia));
    form.txtConst.setCaption(u"9");
    const auto oneDigit = extent(render(), powerBand, near(fuchsia));
    ASSERT_TRUE(twoDigits && oneDigit);

    EXPECT_EQ(form.txtConst.bounds().right(), 681);
    EXPECT_EQ(twoDigits->right(), oneDigit->right()) << "the right edge moved";
    EXPECT_LT(twoDigits->right(), 681) << "ink past the label's right edge";
    EXPECT_GE(twoDigits->right(), 681 - 6) << "the digits do not end at the right edge";
    EXPECT_LT(twoDigits->left() + 8, oneDigit->left()) << "one digit less should start later";
}

TEST_F(WindowPainting, KeyboardPictureCoversLabel7PixelForPixel) {
    const QImage image = render();
    const ui::Rect label7 = form.Label7.bounds();
    ASSERT_FALSE(label7.isEmpty());
    const ui::Rect keyboard = form.imgKeyboard.bounds();
    const ui::Bitmap& picture = form.imgKeyboard.bitmap();
    int mismatches = 0;
    for (int y = label7.top; y < label7.bottom(); ++y)
        for (int x = label7.left; x < label7.right(); ++x)
            if (image.pixel(x, y) !=
                QColor(qtui::toQColor(picture.pixel(x - keyboard.left, y - keyboard.top))).rgb())
                ++mismatches;
    EXPECT_EQ(mismatches, 0) << "Label7 shows through the keyboard picture";
}

TEST_F(WindowPainting, DecorationIsDrawn63By75AtTheTopLeftOfItsBox) {
    const QImage image = render();
    // Rows above the credit line, which lies over the picture's lower rows.
    const int firstRow = 419;
    const int rowsAboveCredit = form.txtProgrammer.bounds().top - firstRow;
    EXPECT_EQ(count(image, QRect(5, firstRow, 63, rowsAboveCredit), isWhite), 0)
        << "the picture's paper is not all drawn";
    EXPECT_TRUE(all(image, QRect(68, firstRow, 81 - 63, rowsAboveCredit), isWhite))
        << "the rest of the 81 x 75 box is painted";
    EXPECT_EQ(count(image, QRect(5, 493, 55, 1), isWhite), 0) << "the last row is missing";
    EXPECT_TRUE(all(image, QRect(5, 494, 55, 1), isWhite)) << "drawn taller than 75";
    EXPECT_TRUE(all(image, QRect(5, 414, 63, 5), isWhite)) << "drawn above its box";

    // The same picture, only smaller: its average colour stays that of the whole picture.
    const auto average = [](const QImage& picture) {
        return picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .pixelColor(0, 0);
    };
    const QImage whole(QStringLiteral(":/assets/decoration.png"));
    ASSERT_FALSE(whole.isNull());
    EXPECT_TRUE(near(average(whole), 30)(average(crop(image, QRect(5, firstRow, 63, 75)))));
}

TEST_F(WindowPainting, FramesAreRoundedDottedLimeInsideTheirBoxes) {
    const QImage image = render();
    for (const ui::Shape* frame : {&form.Shape1, &form.Shape2}) {
        SCOPED_TRACE(frame == &form.Shape1 ? "Shape1" : "Shape2");
        const QRect box = area(*frame);
        const int cornerSpan = 18;
        // The two-pixel pen along the straight top and left runs, dotted: lit and unlit pixels.
        const QRect topRun(box.left() + cornerSpan, box.top(), box.width() - 2 * cornerSpan, 2);
        const int litTop = count(image, topRun, near(lime));
        EXPECT_GT(litTop, topRun.width() / 2) << "no lime frame along the top";
        EXPECT_LT(litTop, topRun.width() * 2 * 3 / 4) << "the top run is not dotted";
        const QRect leftRun(box.left(), box.top() + cornerSpan, 2, box.height() - 2 * cornerSpan);
        EXPECT_GT(count(image, leftRun, near(lime)), leftRun.height() / 2);

        // Outside the rounding, in each corner, nothing is drawn.
        const int outside = 4;
        for (const QPoint corner : {box.topLeft(), QPoint(box.right() - outside + 1, box.top()),
                                    QPoint(box.left(), box.bottom() - outside + 1),
                                    QPoint(box.right() - outside + 1, box.bottom() - outside + 1)})
            EXPECT_EQ(count(image, QRect(corner, QSize(outside, outside)), near(lime)), 0)
                << "lime in the corner at " << corner.x() << "," << corner.y();

        // Nothing past the box's edges.
        EXPECT_EQ(count(image, box.adjusted(-1, -1, 1, 1), near(lime)),
                  count(image, box, near(lime)));
    }
}

TEST_F(WindowPainting, PartsRepaintedOnTheirOwnShowThePixelsOfTheWholeWindow) {
    // Areas the drill repaints on their own: the radicals in their frames, the power, the tick
    // or cross, the score, and one across a frame's corner and the outer frame's edge.
    const std::vector<QRect> parts{area(form.Q),        area(form.txtKey),
                                   area(form.txtConst), area(form.txtResponse),
                                   area(form.txtScore), QRect(0, 20, 200, 40)};
    for (const qreal scale : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(scale);
        const QImage whole = qtui::renderForm(form, scale);
        QImage pieces(whole.size(), QImage::Format_RGB32);
        pieces.setDevicePixelRatio(scale);
        pieces.fill(Qt::black);
        {
            qtui::PaintCaches caches;
            QPainter painter(&pieces);
            for (const QRect& part : parts) {
                painter.save();
                painter.setClipRect(part);
                qtui::paintForm(painter, form, qtui::toRect(part), caches);
                painter.restore();
            }
        }
        int differing = 0;
        for (const QRect& part : parts) {
            const QRect device(qRound(part.left() * scale), qRound(part.top() * scale),
                               qRound(part.width() * scale), qRound(part.height() * scale));
            for (int y = device.top() + 1; y < device.bottom(); ++y)
                for (int x = device.left() + 1; x < device.right(); ++x)
                    differing += whole.pixel(x, y) != pieces.pixel(x, y);
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(WindowPainting, OuterFrameRunsThreePixelsAlongTheClientEdges) {
    const QImage image = render();
    const int middleRow = 300;
    const int middleColumn = 300;
    EXPECT_TRUE(all(image, QRect(0, middleRow, 3, 1), near(aqua, 0)));
    EXPECT_FALSE(near(aqua)(image.pixelColor(3, middleRow)));
    EXPECT_TRUE(all(image, QRect(684, middleRow, 3, 1), near(aqua, 0)));
    EXPECT_FALSE(near(aqua)(image.pixelColor(683, middleRow)));
    EXPECT_TRUE(all(image, QRect(middleColumn, 0, 1, 3), near(aqua, 0)));
    EXPECT_TRUE(all(image, QRect(middleColumn, 495, 1, 3), near(aqua, 0)));
    EXPECT_FALSE(near(aqua)(image.pixelColor(middleColumn, 494)));
}

TEST_F(WindowPainting, HiddenElementsAreNeverPainted) {
    const QImage image = render();
    // Label6 would print its name in black where nothing else lies.
    EXPECT_TRUE(all(image, qtui::toQRect(form.Label6.placement()), isWhite)) << "Label6 painted";
    // The backup keyboard would reach right of the shown one, up to the outer frame.
    const QRect pastKeyboard(area(form.imgKeyboard).right() + 1, area(form.imgBackup).top(), 0,
                             area(form.imgBackup).height());
    const QRect backupOnly(pastKeyboard.left(), pastKeyboard.top(), 683 - pastKeyboard.left(),
                           pastKeyboard.height());
    EXPECT_TRUE(all(image, backupOnly, isWhite)) << "imgBackup painted";
}

TEST_F(WindowPainting, RadicalIsDrawnInAKaiFace) {
    const QString family = QFontInfo(qtui::matchFont(form.Q.font()).font).family();
    EXPECT_TRUE(family.contains(QStringLiteral("Kai"), Qt::CaseInsensitive) ||
                family.contains(QChar(u'楷')))
        << family.toStdString();

    form.Q.setCaption(u"日");
    const QImage sun = render();
    const auto glyph = extent(sun, area(form.Q), near(QColor(Qt::blue), 200));
    ASSERT_TRUE(glyph) << "日 has no ink";
    // Down the middle of 日 run three strokes: top, middle bar and bottom. A missing glyph's
    // empty box has two.
    int strokes = 0;
    bool inStroke = false;
    const int middle = glyph->center().x();
    for (int y = glyph->top(); y <= glyph->bottom(); ++y) {
        const bool ink = near(QColor(Qt::blue), 200)(sun.pixelColor(middle, y));
        strokes += ink && !inStroke ? 1 : 0;
        inStroke = ink;
    }
    EXPECT_EQ(strokes, 3);

    form.Q.setCaption(u"月");
    EXPECT_NE(crop(render(), area(form.Q)), crop(sun, area(form.Q))) << "日 and 月 look the same";
}

// The window in the middle of a question: a radical asked, its key lit, a tick and a judgement.
class MessageLinePainting : public WindowPainting {
protected:
    MessageLinePainting() {
        form.Q.setCaption(u"日");
        form.ShowKeyboardPosition(u'a');
        form.txtResponse.setCaption(u"ü");
        form.txtHintNow.setCaption(u"　　答對：加分99");
        form.txtScore.setCaption(u"75099");
    }

    // The summary as a window holding nothing else paints it.
    QImage summaryAlone() {
        ui::Form plain(runtime, {u"", form.clientSize()});
        ui::Label alone(plain, {.placement = form.txtSay.placement(),
                                .font = form.txtSay.font(),
                                .caption = summary,
                                .alignment = ui::TextAlignment::centre,
                                .sizing = ui::LabelSizing::centredAcrossWindow});
        return crop(qtui::renderForm(plain), area(alone));
    }

    const std::u16string summary = u"恭喜你，\r打字訓練畢業了。\r你最後得分：75099\r耗時：12分34秒";
};

TEST_F(MessageLinePainting, GraduationSummaryIsShownWholeOnThePlainWindowColour) {
    form.txtSay.setCaption(summary);
    const QRect block = area(form.txtSay);
    ASSERT_TRUE(qtui::toQRect(form.clientRect()).contains(block))
        << "the summary leaves the window";
    ASSERT_TRUE(block.intersects(area(form.imgKeyboard))) << "nothing here to cover the summary";

    const QImage shown = crop(render(), block);
    const QImage alone = summaryAlone();
    // The summary on a plain window carries the ink of all four lines.
    const int lineHeight = block.height() / 4;
    for (int line = 0; line < 4; ++line) {
        const QRect band(0, line * lineHeight, block.width(), lineHeight);
        EXPECT_GT(count(alone, band, near(fuchsia, 200)), 1000) << "line " << line + 1;
    }
    int differing = 0;
    for (int y = 0; y < block.height(); ++y)
        for (int x = 0; x < block.width(); ++x)
            differing += shown.pixel(x, y) != alone.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "pixels of the summary differ from the summary on the plain window";
}

TEST_F(MessageLinePainting, WhatTheSummaryCoveredShowsAgainWhenTheMessageLineChanges) {
    const struct {
        const char* name;
        std::u16string message;
    } cases[] = {
        {"cleared", u""},
        {"a one-line message", u"恭喜你突破50001分"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.txtSay.setCaption(c.message);
        const QImage before = render();
        form.txtSay.setCaption(summary);
        ASSERT_NE(render(), before);
        form.txtSay.setCaption(c.message);
        EXPECT_EQ(render(), before);
    }
}

TEST_F(WindowPainting, TickAndCrossAreDistinctInkedSymbols) {
    // The symbol's place, wide enough for either glyph and above the keyboard; the frame's lime
    // is not dark.
    const QRect place(570, 130, 687 - 570, form.imgKeyboard.bounds().top - 130);
    const auto symbol = [&](std::u16string caption) {
        form.txtResponse.setCaption(std::move(caption));
        return mask(crop(render(), place), isDark);
    };
    const QImage tick = symbol(u"ü");
    const QImage cross = symbol(u"û");
    EXPECT_GT(count(tick, tick.rect(), isInk), 200) << "no tick";
    EXPECT_GT(count(cross, cross.rect(), isInk), 200) << "no cross";
    EXPECT_NE(tick, cross);

    // Not the letter ü of an ordinary face at the same size.
    ui::Form plain(runtime, {u"", form.clientSize()});
    ui::Label letter(plain, {.placement = form.txtResponse.placement(),
                             .font = {u"DejaVu Sans", form.txtResponse.font().pixelHeight},
                             .caption = u"ü"});
    EXPECT_NE(mask(crop(qtui::renderForm(plain), place), isDark), tick)
        << "the tick is drawn as the letter ü";
}

} // namespace
