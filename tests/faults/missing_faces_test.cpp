// The whole window painted on a machine that lacks the faces it asks for: every label still puts
// ink where its text goes, the tick and the cross are drawn, and the rest of the window paints.
#include "drill/form1.h"
#include "tests/faults/missing_faces.h"
#include "tests/qt/image_probe.h"
#include "ui/qt/form_renderer.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/qt_runtime.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

MachineFonts testedMachineFonts = MachineFonts::noChineseFace;

namespace {

using namespace image_probe;

// Enough changed pixels for a glyph, or for the box a face draws for a glyph it lacks.
constexpr int leastInk = 20;

// The pixels where two renderings of the window differ.
struct Difference {
    int pixels = 0;
    QRect extent;
};

Difference differenceBetween(const QImage& a, const QImage& b) {
    Difference difference;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++difference.pixels;
                difference.extent = difference.extent.united(QRect(x, y, 1, 1));
            }
    return difference;
}

class MissingFaces : public ::testing::Test {
protected:
    MissingFaces() {
        form.create();
        form.activate();
    }

    QImage render() const { return qtui::renderForm(form); }

    qtui::QtRuntime runtime;
    TForm1 form{runtime};
};

TEST_F(MissingFaces, TheMachineLacksTheFaces) {
    SCOPED_TRACE(nameOf(testedMachineFonts));
    const std::set<std::string> families = installedFamilies();
    switch (testedMachineFonts) {
    case MachineFonts::noChineseFace:
        EXPECT_FALSE(families.empty());
        for (const std::string& family : families)
            EXPECT_FALSE(QFontDatabase::writingSystems(QString::fromStdString(family))
                             .contains(QFontDatabase::TraditionalChinese))
                << family << " writes Chinese";
        break;
    case MachineFonts::oneLatinFace:
        EXPECT_EQ(families, std::set<std::string>{"Liberation Sans"});
        break;
    case MachineFonts::noFaceAtAll:
        EXPECT_TRUE(families.empty());
        break;
    }
}

TEST_F(MissingFaces, EveryLabelPutsInkWhereItsTextGoes) {
    SCOPED_TRACE(nameOf(testedMachineFonts));
    for (ui::Element* element : std::vector(form.elements())) {
        auto* label = dynamic_cast<ui::Label*>(element);
        if (!label)
            continue;
        const ui::Rect placement = label->placement();
        SCOPED_TRACE(testing::Message() << "label at " << placement.left << "," << placement.top);
        label->setVisible(true);
        label->bringToFront();
        label->setCaption(u"");
        const QImage without = render();
        label->setCaption(u"日A");
        const Difference ink = differenceBetween(without, render());
        EXPECT_GE(ink.pixels, leastInk) << "no text drawn";
        EXPECT_TRUE(qtui::toQRect(label->bounds()).contains(ink.extent))
            << "ink outside the label's bounds";
    }
}

TEST_F(MissingFaces, TickAndCrossAreDrawn) {
    SCOPED_TRACE(nameOf(testedMachineFonts));
    const QRect place = qtui::toQRect(form.txtResponse.placement());
    for (const std::u16string mark : {u"ü", u"û"}) {
        form.txtResponse.setCaption(mark);
        EXPECT_GE(count(render(), place, isInk), leastInk)
            << (mark == u"ü" ? "no tick" : "no cross");
    }
}

TEST_F(MissingFaces, FramesAndPicturesStillPaint) {
    SCOPED_TRACE(nameOf(testedMachineFonts));
    form.Q.setCaption(u"日");
    form.txtKey.setCaption(u"月");
    form.txtHintNow.setCaption(u"　　答錯：扣５０分");
    const QImage image = render();
    const QColor aqua(0x00, 0xFF, 0xFF);
    EXPECT_TRUE(all(image, QRect(0, 300, 3, 1), near(aqua, 0))) << "no outer frame";
    EXPECT_GT(count(image, qtui::toQRect(form.Shape1.bounds()), near(QColor(0x00, 0xFF, 0x00))),
              100)
        << "no question frame";

    const ui::Rect keyboard = form.imgKeyboard.bounds();
    const ui::Bitmap& picture = form.imgKeyboard.bitmap();
    int mismatches = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (image.pixel(keyboard.left + x, keyboard.top + y) !=
                QColor(qtui::toQColor(picture.pixel(x, y))).rgb())
                ++mismatches;
    EXPECT_EQ(mismatches, 0) << "the keyboard picture is not drawn whole";
}

} // namespace
