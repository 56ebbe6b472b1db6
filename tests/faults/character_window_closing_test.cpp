// The characters drill's window closed while a miss is retyped: with nothing else open, in the
// confirmation box, right after its OK, and in the pause that shows the final score. The
// program ends once, leaving no box behind and showing no final score it was not asked for.
// (The box is the window's own: ESC typed behind it opens no second one, as in the radical
// drill's.)
#include "tests/faults/drill_on_qt.h"
#include "tests/faults/window_events.h"
#include "tests/support/window_text.h"
#include "ui/qt/form_widget.h"

#include <QAbstractButton>

namespace {

using testing_support::esc;

class CharacterWindowClosing : public CharacterDrillOnQt {
protected:
    // Once the first question (一, m) is open, misses it and runs then on the loop.
    void missTheFirstQuestionThen(std::function<void()> then) {
        whenQuestionOpens([this, then = std::move(then)] {
            type(u'a');
            ASSERT_TRUE(form.correcting());
            then();
        });
    }

    // The final score covers the window, as the pause shows it.
    bool showsFinalScore() const {
        return form.finalScore.visible() && form.finalScore.bounds() == form.clientRect();
    }
};

TEST_F(CharacterWindowClosing, WhileAMissIsRetypedEndsTheProgram) {
    show();
    missTheFirstQuestionThen([this] {
        type(u'm'); // the first letter retyped; the code is not typed whole yet below
        requestClose();
    });
    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_FALSE(runtime.window()->isVisible());
    EXPECT_FALSE(form.finalScore.visible());
}

TEST_F(CharacterWindowClosing, InTheBoxWhileAMissIsRetypedEndsTheProgramAndTheBox) {
    show();
    missTheFirstQuestionThen([this] { type(esc); });
    whenBoxesOpen(1, [&](const auto&) { requestClose(); });
    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_FALSE(runtime.window()->isVisible());
    EXPECT_TRUE(openBoxes().empty()) << "the box outlived the window";
    EXPECT_FALSE(form.finalScore.visible()) << "the final score was shown";
}

TEST_F(CharacterWindowClosing, RightAfterOkWhileAMissIsRetypedEndsTheProgramOnce) {
    show();
    missTheFirstQuestionThen([this] { type(esc); });
    whenBoxesOpen(1, [&](const auto& boxes) {
        boxes.front()->button(QMessageBox::Ok)->click();
        closeNow();
    });
    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_FALSE(runtime.window()->isVisible());
    EXPECT_TRUE(openBoxes().empty());
}

TEST_F(CharacterWindowClosing, DuringThePauseWhileAMissIsRetypedEndsTheProgramOnceAfterIt) {
    show();
    WindowEvents events(*runtime.window(), [this] { return showsFinalScore(); });
    missTheFirstQuestionThen([this] { type(esc); });
    expectACloseInThePauseEndsTheProgramOnceAfterIt(events);
}

} // namespace
