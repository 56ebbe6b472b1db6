// Labels as the Qt runtime measures and paints them: placement of the text in the label, the
// opaque background, and captions and faces that could break the painter.
#include "image_probe.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/qt/font_matcher.h"
#include "ui/qt/form_renderer.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/qt_runtime.h"
#include "ui/shape.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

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
