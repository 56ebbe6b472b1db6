// The shapes drill's window closed while a miss waits for its letter: with nothing else open,
// and in the confirmation box. The program ends once, leaving no box behind and showing no final
// score it was not asked for.
#include "tests/faults/drill_on_qt.h"
#include "tests/support/window_text.h"
#include "ui/qt/form_widget.h"

namespace {

using testing_support::esc;

class ShapeWindowClosing : public ShapeDrillOnQt {
protected:
    // Once the first question is open, types a letter that is not the shape's and runs then on
    // the loop.
    void missTheFirstQuestionThen(std::function<void()> then) {
        whenQuestionOpens([this, then = std::move(then)] {
            type(form.askedShape()->letter == u'a' ? u'b' : u'a');
            ASSERT_TRUE(form.correcting());
            then();
        });
    }
};

TEST_F(ShapeWindowClosing, WhileAMissWaitsForItsLetterEndsTheProgram) {
    show();
    missTheFirstQuestionThen([this] { requestClose(); });
    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_FALSE(runtime.window()->isVisible());
    EXPECT_FALSE(form.finalScore.visible());
}

TEST_F(ShapeWindowClosing, InTheBoxWhileAMissWaitsEndsTheProgramAndTheBox) {
    show();
    missTheFirstQuestionThen([this] { type(esc); });
    whenBoxesOpen(1, [&](const auto&) { requestClose(); });
    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_FALSE(runtime.window()->isVisible());
    EXPECT_TRUE(openBoxes().empty()) << "the box outlived the window";
    EXPECT_FALSE(form.finalScore.visible()) << "the final score was shown";
}

} // namespace
