// Labels as the Qt runtime measures and paints them: placement of the text in the label, the
// opaque background, and captions and faces that could break the painter.
#include "image_probe.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/qt/font_matcher.h"
#include "ui/qt/form_renderer.h"
#include "ui/qt/paint_caches.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/qt_runtime.h"
#include "ui/shape.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace image_probe;

namespace {

const ui::Font arial{u"Arial", 19, ui::colors::black, ui::Charset::ansi};

class LabelPainting : public ::testing::Test {
protected:
    QImage render() const { return qtui::renderForm(form); }

    qtui::QtRuntime runtime;
    ui::Form form{runtime, {u"", {300, 200}}};
};

TEST_F(LabelPainting, TextSitsWhereItsAlignmentPutsIt) {
    const ui::Rect box{50, 40, 200, 100};
    struct Case {
        ui::TextAlignment alignment;
        bool centredVertically;
        const char* name;
    };
    for (const Case& c : {Case{ui::TextAlignment::left, false, "left, top"},
                          Case{ui::TextAlignment::centre, false, "centred, top"},
                          Case{ui::TextAlignment::right, true, "right, centred vertically"}}) {
        SCOPED_TRACE(c.name);
        ui::Label label(form, {.placement = box,
                               .font = arial,
                               .caption = u"Hx",
                               .alignment = c.alignment,
                               .centredVertically = c.centredVertically,
                               .sizing = ui::LabelSizing::fixed});
        const auto ink = extent(render(), qtui::toQRect(box), isInk);
        ASSERT_TRUE(ink);
        const ui::TextExtent text = runtime.measureText(arial, u"Hx");
        const int slack = 4; // side bearings of the glyphs
        switch (c.alignment) {
        case ui::TextAlignment::left:
            EXPECT_NEAR(ink->left(), box.left, slack);
            break;
        case ui::TextAlignment::centre:
            EXPECT_NEAR(ink->center().x(), box.left + box.width / 2, slack);
            break;
        case ui::TextAlignment::right:
            EXPECT_NEAR(ink->right(), box.right() - 1, slack);
            break;
        }
        const int lineMiddle =
            c.centredVertically ? box.top + box.height / 2 : box.top + text.height / 2;
        EXPECT_NEAR(ink->center().y(), lineMiddle, text.height / 3);
    }
}

TEST_F(LabelPainting, EachLineOfACaptionStartsOneLineHeightLower) {
    ui::Label label(form, {.placement = {10, 10, 0, 0}, .font = arial, .caption = u"H\r\nH"});
    const int lineHeight = runtime.measureText(arial, u"H").height;
    EXPECT_EQ(label.bounds().height, 2 * lineHeight);
    const QImage image = render();
    const auto first = extent(image, QRect(10, 10, 100, lineHeight), isInk);
    const auto second = extent(image, QRect(10, 10 + lineHeight, 100, lineHeight), isInk);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->top() - first->top(), lineHeight);
    EXPECT_EQ(second->left(), first->left());
}

TEST_F(LabelPainting, OpaqueLabelCoversWhatLiesUnderIt) {
    ui::Shape under(
        form,
        {{20, 20, 100, 60}, ui::ShapeFigure::rectangle, {ui::colors::red, ui::PenStyle::solid, 3}});
    ui::Label label(form, {.placement = {0, 0, 300, 200}, .font = arial, .caption = u""});
    label.alignToClient();
    const auto red = near(QColor(Qt::red), 0);
    EXPECT_GT(count(render(), QRect(20, 20, 100, 60), red), 0) << "a transparent label hides";
    label.setTransparent(false);
    EXPECT_EQ(count(render(), QRect(20, 20, 100, 60), red), 0) << "an opaque label shows through";
}

TEST_F(LabelPainting, AnyCaptionPaintsInsideTheLabelOnly) {
    const std::u16string longText(20000, u'W');
    const std::u16string cases[] = {
        u"",
        longText,
        std::u16string{u'\xD800', u'x'},
        std::u16string{u'x', u'\xDC00'},
        std::u16string(u"\x01\x08\t\x1b\x7f\x00z", 7),
        u"\r\r\n\n\r",
        u"\xFFFF\xFFFE\u200B\u202E",
    };
    for (const std::u16string& caption : cases) {
        SCOPED_TRACE(testing::Message() << "caption of " << caption.size() << " units");
        ui::Label label(form, {.placement = {100, 80, 0, 0}, .font = arial, .caption = caption});
        const QImage image = render();
        const QRect box = qtui::toQRect(label.bounds());
        EXPECT_EQ(count(image, image.rect(), isInk), count(image, box, isInk))
            << "ink outside the label's bounds";
    }
    ui::Label longLabel(form, {.placement = {0, 0, 0, 0}, .font = arial, .caption = longText});
    EXPECT_GT(longLabel.bounds().width, 20000 * 5);
    EXPECT_GT(count(render(), QRect(0, 0, 300, 30), isInk), 300);
}

TEST_F(LabelPainting, FaceThatIsNotInstalledFallsBackAndStillPaints) {
    const ui::Font missing{u"No Such Face Anywhere", 24};
    const QString family = QFontInfo(qtui::matchFont(missing).font).family();
    EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();

    ui::Label label(form, {.placement = {10, 10, 0, 0}, .font = missing, .caption = u"Kestrova"});
    EXPECT_GT(label.bounds().width, 50);
    EXPECT_GT(count(render(), qtui::toQRect(label.bounds()), isInk), 50);
}

// Large lines are blended from a rasterisation the paints keep. A window paints with the same
// caches again and again, through a label's changes; each paint must show what Qt draws for the
// label directly, over the shape beneath a transparent label and on an opaque one's background.
class KeptLargeLabel : public ::testing::Test {
protected:
    static constexpr ui::Font kai{u"標楷體", 133, ui::colors::blue, ui::Charset::ansi};

    // The form painted with the caches kept from the paints before.
    QImage paintedWithKeptCaches(qreal scale) {
        QImage image = blank(scale);
        QPainter painter(&image);
        qtui::paintForm(painter, form, form.clientRect(), caches);
        return image;
    }

    // The form without its large labels, then each of them drawn by Qt itself.
    QImage drawnDirectly(qreal scale) {
        const std::vector<ui::Label*> large{&label, &smaller};
        std::vector<bool> shown;
        for (ui::Label* each : large) {
            shown.push_back(each->visible());
            each->setVisible(false);
        }
        QImage image = blank(scale);
        QPainter painter(&image);
        qtui::PaintCaches fresh;
        qtui::paintForm(painter, form, form.clientRect(), fresh);
        for (std::size_t index = 0; index < large.size(); ++index) {
            ui::Label& each = *large[index];
            each.setVisible(shown[index]);
            if (!each.visible())
                continue;
            const QRect box = qtui::toQRect(each.bounds());
            painter.save();
            painter.setClipRect(box);
            if (each.opaque())
                painter.fillRect(box, Qt::white);
            const qtui::MatchedFont font = qtui::matchFont(each.font());
            painter.setFont(font.font);
            painter.setPen(qtui::toQColor(each.font().color));
            painter.drawText(QPoint(box.left(), box.top() + QFontMetrics(font.font).ascent()),
                             qtui::displayedText(font, each.caption()));
            painter.restore();
        }
        return image;
    }

    QImage blank(qreal scale) const {
        QImage image(qRound(300 * scale), qRound(200 * scale), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::black);
        return image;
    }

    qtui::QtRuntime runtime;
    ui::Form form{runtime, {u"", {300, 200}}};
    // Crossed by the large labels' text.
    ui::Shape under{
        form,
        {{0, 60, 300, 40}, ui::ShapeFigure::rectangle, {ui::colors::red, ui::PenStyle::solid, 9}}};
    ui::Label label{form, {.placement = {10, 10, 0, 0}, .font = kai, .caption = u"日"}};
    ui::Label smaller{form,
                      {.placement = {150, 10, 0, 0},
                       .font = {kai.face, 96, ui::colors::blue, kai.charset},
                       .caption = u"月",
                       .visible = false}};
    qtui::PaintCaches caches;
};

// The largest difference of a colour channel between the two images.
int largestDifference(const QImage& one, const QImage& other) {
    int largest = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)),
                                std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    return largest;
}

TEST_F(KeptLargeLabel, EachPaintShowsWhatQtDrawsDirectly) {
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"first paint", [] {}},
        {"painted again", [] {}},
        {"its colour changed", [this] { label.setFontColor(ui::colors::teal); }},
        {"its caption changed", [this] { label.setCaption(u"月"); }},
        {"the same caption in a smaller font beside it", [this] { smaller.setVisible(true); }},
        {"made opaque", [this] { label.setTransparent(false); }},
    };
    // Qt fills the outlines a fraction of a pixel apart in the window and in the kept image (their
    // offsets differ by whole pixels, scaled at 1.5), so some edge pixels' coverage rounds apart:
    // by up to 7 of 255 on a few hundred pixels. A line out of place, stale or in another colour
    // differs by far more.
    constexpr int rounding = 8;
    for (const qreal scale : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(scale);
        label.setCaption(u"日");
        label.setFontColor(kai.color);
        label.setTransparent(true);
        smaller.setVisible(false);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            step.change();
            const QImage painted = paintedWithKeptCaches(scale);
            const QImage direct = drawnDirectly(scale);
            ASSERT_GT(
                count(direct, QRect(10, 10, 130, 150), near(qtui::toQColor(label.font().color))),
                500)
                << "the label draws no text to compare";
            EXPECT_LE(largestDifference(painted, direct), rounding);
        }
    }
}

TEST(FontMatching, EachFaceIsDrawnInItsOwnFaceOrASubstitute) {
    struct Case {
        std::u16string face;
        QStringList acceptable;
    };
    const Case cases[] = {
        {u"標楷體", {QStringLiteral(u"標楷體"), "DFKai-SB", "AR PL UKai TW", "AR PL UKai HK"}},
        {u"Arial", {"Arial", "Liberation Sans", "DejaVu Sans"}},
        {u"MS Sans Serif", {"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans"}},
    };
    for (const Case& c : cases) {
        const QFont font = qtui::matchFont({c.face, 20}).font;
        const QString family = QFontInfo(font).family();
        EXPECT_TRUE(c.acceptable.contains(family, Qt::CaseInsensitive))
            << qtui::toQString(c.face).toStdString() << " drawn in " << family.toStdString();
        EXPECT_EQ(font.pixelSize(), 20);
    }
}

} // namespace
