#include "tests/support/virtual_runtime.h"
#include "ui/element_painter.h"
#include "ui/form.h"
#include "ui/input_box.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/shape.h"
#include "ui/text_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::VirtualRuntime;

// A bare window of the drill's size on the virtual runtime (10 px per half-em character at 20 px).
class WindowModel : public ::testing::Test {
protected:
    WindowModel() { runtime.attach(form); }

    ui::LabelDefinition labelAt(ui::Rect placement, ui::LabelSizing sizing,
                                std::u16string caption) {
        return {.placement = placement,
                .font = {u"Arial", 20, ui::colors::black, ui::Charset::ansi},
                .caption = std::move(caption),
                .sizing = sizing};
    }

    VirtualRuntime runtime;
    ui::Form form{runtime, {u"window", {687, 498}, ui::colors::white}};
};

TEST_F(WindowModel, LabelsSizeThemselvesToTheirTextKeepingTheirAnchor) {
    ui::Label fromLeft(form, labelAt({75, 15, 11, 22}, ui::LabelSizing::growFromLeft, u"0"));
    ui::Label fromRight(form, labelAt({655, 5, 26, 27}, ui::LabelSizing::growFromRight, u"99"));
    ui::Label fixed(form, labelAt({165, 185, 456, 48}, ui::LabelSizing::fixed, u"K"));

    EXPECT_EQ(fromLeft.bounds(), (ui::Rect{75, 15, 10, 22}));
    EXPECT_EQ(fromRight.bounds(), (ui::Rect{661, 5, 20, 22}));

    fromLeft.setCaption(u"12345");
    fromRight.setCaption(u"9");
    fixed.setCaption(u"a much longer message than before");
    EXPECT_EQ(fromLeft.bounds(), (ui::Rect{75, 15, 50, 22}));
    EXPECT_EQ(fromRight.bounds().right(), 681) << "the power keeps its right edge";
    EXPECT_EQ(fromRight.bounds().width, 10);
    EXPECT_EQ(fixed.bounds(), (ui::Rect{165, 185, 456, 48}));
}

TEST_F(WindowModel, MovingALabelThatGrowsFromTheRightMovesItsRightEdge) {
    ui::Label credit(form, labelAt({62, 477, 200, 19}, ui::LabelSizing::growFromRight, u"credit"));
    credit.setLeft(62);
    EXPECT_EQ(credit.bounds().left, 62);
    credit.setLeft(472);
    EXPECT_EQ(credit.bounds(), (ui::Rect{472, 477, 60, 22}));
    credit.setCaption(u"abc");
    EXPECT_EQ(credit.bounds().right(), 532) << "a new caption grows from the new right edge";
}

TEST_F(WindowModel, AMessageLineIsCentredAcrossTheWindowAndSeveralLinesRestOnTheBottom) {
    ui::Label message(form,
                      labelAt({5, 415, 693, 64}, ui::LabelSizing::centredAcrossWindow, u"abcd"));
    EXPECT_EQ(message.bounds(), (ui::Rect{(687 - 40) / 2, 415, 40, 22}));

    message.setCaption(u"ab\rabcdef\r\nx");
    EXPECT_EQ(message.bounds(), (ui::Rect{(687 - 60) / 2, 498 - 3 * 22, 60, 3 * 22}));

    message.alignToClient();
    message.setBounds({1, 2, 3, 4});
    EXPECT_EQ(message.bounds(), form.clientRect()) << "alignment outlasts later bounds";
}

TEST_F(WindowModel, SettersMarkOnlyRealChangesDirty) {
    ui::Label label(form, labelAt({10, 10, 0, 0}, ui::LabelSizing::growFromLeft, u"ab"));
    runtime.takeDirtyAreas();

    label.setCaption(u"ab");
    label.setFontColor(ui::colors::black);
    label.setVisible(true);
    label.setBounds(label.placement());
    EXPECT_TRUE(runtime.takeDirtyAreas().empty());

    label.setCaption(u"abcd");
    const auto dirty = runtime.takeDirtyAreas();
    ASSERT_EQ(dirty.size(), 1u);
    EXPECT_EQ(dirty.front(), (ui::Rect{10, 10, 40, 22}));

    label.setVisible(false);
    runtime.takeDirtyAreas();
    label.setCaption(u"hidden change");
    EXPECT_TRUE(runtime.takeDirtyAreas().empty()) << "a hidden label paints nothing";
}

TEST_F(WindowModel, AStretchedPictureKeepsItsProportionsFromTheTopLeft) {
    ui::Picture tall(
        form, {.placement = {5, 419, 81, 75}, .fit = ui::PictureFit::proportionalFromTopLeft});
    tall.setBitmap(ui::Bitmap(580, 689));
    EXPECT_EQ(tall.drawnRect(), (ui::Rect{5, 419, 63, 75}));

    ui::Picture wide(
        form, {.placement = {0, 0, 100, 100}, .fit = ui::PictureFit::proportionalFromTopLeft});
    wide.setBitmap(ui::Bitmap(400, 100));
    EXPECT_EQ(wide.drawnRect(), (ui::Rect{0, 0, 100, 25}));

    ui::Picture natural(form, {.placement = {36, 239, 10, 10}});
    natural.setBitmap(ui::Bitmap(585, 170));
    EXPECT_EQ(natural.bounds(), (ui::Rect{36, 239, 585, 170})) << "sized to its picture";
}

// The drawing describes the bitmap it came with: filling pixels keeps it, and so does the copy
// the question cycle restores from; a bitmap set without one has none.
TEST_F(WindowModel, APicturesDrawingGoesWithItsBitmap) {
    const auto drawing = std::make_shared<ui::PictureDrawing>();
    ui::Picture shown(form, {.placement = {36, 239, 585, 170}});
    ui::Picture clean(form, {.placement = {36, 239, 585, 170}, .visible = false});
    clean.setBitmap(ui::Bitmap(585, 170), drawing);
    EXPECT_EQ(shown.drawing(), nullptr);

    shown.copyBitmapFrom(clean);
    EXPECT_EQ(shown.drawing(), drawing.get());
    shown.editBitmap([](ui::Bitmap& bitmap) { bitmap.setPixel(1, 1, ui::colors::yellow); });
    EXPECT_EQ(shown.drawing(), drawing.get()) << "lost by a change of pixels";
    EXPECT_EQ(clean.drawing(), drawing.get());

    shown.setBitmap(ui::Bitmap(585, 170));
    EXPECT_EQ(shown.drawing(), nullptr) << "kept for another bitmap";
}

TEST_F(WindowModel, ABuiltInPictureIsSizedAndStretchedAsABitmapOfItsSize) {
    const ui::BuiltInPicture decoration{"decoration", {580, 689}};
    ui::Picture stretched(
        form, {.placement = {5, 419, 81, 75}, .fit = ui::PictureFit::proportionalFromTopLeft});
    stretched.setBuiltInPicture(decoration);
    EXPECT_EQ(stretched.drawnRect(), (ui::Rect{5, 419, 63, 75}));
    EXPECT_TRUE(stretched.bitmap().isNull());

    ui::Picture natural(form, {.placement = {36, 239, 10, 10}});
    natural.setBuiltInPicture(decoration);
    EXPECT_EQ(natural.bounds(), (ui::Rect{36, 239, 580, 689}));
    runtime.takeDirtyAreas();
    natural.setBitmap(ui::Bitmap(585, 170));
    EXPECT_TRUE(natural.builtInPicture().isNull()) << "the bitmap replaces the built-in picture";
    EXPECT_EQ(natural.bounds(), (ui::Rect{36, 239, 585, 170}));
    EXPECT_FALSE(runtime.takeDirtyAreas().empty()) << "the change was not painted";
}

// Records the order in which elements are painted.
class OrderRecorder : public ui::ElementPainter {
public:
    void paint(const ui::Label& label) override { order.push_back(label.caption()); }
    void paint(const ui::Shape&) override { order.push_back(u"shape"); }
    void paint(const ui::Picture&) override { order.push_back(u"picture"); }
    void paint(const ui::InputBox&) override { order.push_back(u"input"); }
    std::vector<std::u16string> order;
};

TEST_F(WindowModel, ElementsPaintInStackingOrderWithInputBoxesOnTop) {
    ui::InputBox input(form, {0, 0, 50, 50}, u"", {});
    ui::Label back(form, labelAt({0, 0, 0, 0}, ui::LabelSizing::growFromLeft, u"back"));
    ui::Shape frame(form, {.placement = {0, 0, 60, 60}});
    ui::Label front(form, labelAt({0, 0, 0, 0}, ui::LabelSizing::growFromLeft, u"front"));
    ui::Label hidden(form, labelAt({0, 0, 0, 0}, ui::LabelSizing::growFromLeft, u"hidden"));
    ui::Label elsewhere(form, labelAt({400, 400, 0, 0}, ui::LabelSizing::growFromLeft, u"far"));
    hidden.setVisible(false);

    frame.sendToBack();
    back.bringToFront();
    OrderRecorder recorder;
    form.paint(recorder, {0, 0, 100, 100});
    EXPECT_EQ(recorder.order, (std::vector<std::u16string>{u"shape", u"front", u"back", u"input"}));
}

TEST_F(WindowModel, AMessageBlockOfSeveralLinesIsPaintedAboveTheElementsOverItOnItsOwnGround) {
    ui::Label message(form, labelAt({5, 415, 693, 64}, ui::LabelSizing::centredAcrossWindow, u""));
    ui::Shape cover(form, {.placement = {0, 0, 687, 498}});
    ui::InputBox input(form, {300, 480, 50, 18}, u"", {});
    struct Case {
        const char* name;
        std::u16string caption;
        bool alignedToClient;
        bool raised;
        std::vector<std::u16string> order;
    };
    const Case cases[] = {
        {"one line", u"one", false, false, {u"one", u"shape", u"input"}},
        {"several lines", u"two\rlines", false, true, {u"shape", u"two\rlines", u"input"}},
        {"back to one line", u"one", false, false, {u"one", u"shape", u"input"}},
        {"filling the window", u"two\rlines", true, false, {u"two\rlines", u"shape", u"input"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        message.setCaption(c.caption);
        if (c.alignedToClient)
            message.alignToClient();
        EXPECT_EQ(message.raised(), c.raised);
        EXPECT_EQ(message.opaque(), c.raised) << "only the block lies on the window's colour";
        OrderRecorder recorder;
        form.paint(recorder, form.clientRect());
        EXPECT_EQ(recorder.order, c.order);
    }
}

TEST_F(WindowModel, ActivationRunsItsHandlerOnceAndFocusesTheInputBox) {
    ui::InputBox input(form, {0, 0, 1, 1}, u"", {});
    int activations = 0;
    form.setOnActivate([&](ui::Form&) { ++activations; });
    form.activate();
    form.activate();
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(input.focused());
}

TEST_F(WindowModel, TypedCharactersReachTheKeyPressHandlerWhichMaySwallowThem) {
    ui::InputBox input(form, {0, 0, 1, 1}, u"", {});
    std::u16string seen;
    input.setOnKeyPress([&](ui::InputBox&, char16_t& key) {
        seen += key;
        if (key == u'x')
            key = 0;
    });
    form.typeCharacter(u'a'); // no focus yet: nowhere to go
    input.setFocus();
    for (char16_t key : std::u16string(u"abx\x1b\b"))
        form.typeCharacter(key);
    EXPECT_EQ(seen, u"abx\x1b\b");
    EXPECT_EQ(input.text(), u"a") << "x swallowed, ESC ignored, backspace removes b";
    EXPECT_EQ(runtime.activations(), 1) << "taking the focus activates the window";
}

TEST(SplitLines, LineBreaksOfEveryKindEndALine) {
    const std::vector<std::pair<std::u16string, std::vector<std::u16string_view>>> cases{
        {u"", {u""}},
        {u"one", {u"one"}},
        {u"a\rb", {u"a", u"b"}},
        {u"a\nb", {u"a", u"b"}},
        {u"a\r\nb", {u"a", u"b"}},
        {u"a\r\rb\r", {u"a", u"", u"b", u""}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(ui::splitLines(text), lines);
}

} // namespace
