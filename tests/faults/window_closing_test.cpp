// The main window closed while the drill waits: in the confirmation box, in a second box opened
// from the first, and in the pause that shows the final score.
#include "tests/faults/drill_on_qt.h"
#include "tests/faults/window_events.h"
#include "tests/support/window_text.h"
#include "ui/qt/form_widget.h"

#include <QAbstractButton>

namespace {

using testing_support::esc;
const std::u16string finalScoreAtStart = u"你最後得分：0\r耗時：0分0秒";

// The final score fills the window, as the pause shows it.
bool showsFinalScore(const TForm1& form) {
    const ui::Label& say = form.txtSay;
    return say.caption() == finalScoreAtStart && !say.transparent() &&
           say.bounds() == form.clientRect();
}

class WindowClosing : public DrillOnQt {};

TEST_F(WindowClosing, WhileTheBoxIsOpenEndsTheProgramWithoutAFinalScore) {
    show();
    WindowEvents events(*runtime.window(), [this] { return showsFinalScore(form); });
    QTimer::singleShot(0, [&] { type(esc); });
    whenBoxesOpen(1, [&](const auto&) { requestClose(); });

    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_EQ(events.closes, 1);
    EXPECT_FALSE(runtime.window()->isVisible());
    EXPECT_TRUE(openBoxes().empty()) << "the box outlived the window";
    EXPECT_NE(form.txtSay.caption(), finalScoreAtStart) << "the final score was shown";
    EXPECT_FALSE(events.finalScorePaintedAt);
}

TEST_F(WindowClosing, FromASecondBoxEndsBothBoxesAndTheProgram) {
    show();
    WindowEvents events(*runtime.window(), [this] { return showsFinalScore(form); });
    QTimer::singleShot(0, [&] { type(esc); });
    // ESC typed into the main window while its box is open asks again, in a box of its own.
    whenBoxesOpen(1, [&](const auto&) { type(esc); });
    std::size_t boxesWhenClosed = 0;
    whenBoxesOpen(2, [&](const auto& boxes) {
        boxesWhenClosed = boxes.size();
        requestClose();
    });

    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_EQ(boxesWhenClosed, 2u);
    EXPECT_EQ(events.closes, 1);
    EXPECT_TRUE(openBoxes().empty()) << "a box outlived the window";
    EXPECT_NE(form.txtSay.caption(), finalScoreAtStart) << "the final score was shown";
}

TEST_F(WindowClosing, RightAfterOkEndsTheProgramWithoutTheFinalScore) {
    show();
    WindowEvents events(*runtime.window(), [this] { return showsFinalScore(form); });
    QTimer::singleShot(0, [&] { type(esc); });
    whenBoxesOpen(1, [&](const auto& boxes) {
        boxes.front()->button(QMessageBox::Ok)->click();
        // The close came with the OK: it is handled before the box's loop returns.
        closeNow();
    });

    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_EQ(events.closes, 1) << "the window was closed more than once";
    EXPECT_NE(form.txtSay.caption(), finalScoreAtStart)
        << "the final score went to a closed window";
}

TEST_F(WindowClosing, DuringThePauseEndsTheProgramOnceAfterItWithTheFinalScorePainted) {
    show();
    WindowEvents events(*runtime.window(), [this] { return showsFinalScore(form); });
    QTimer::singleShot(0, [&] { type(esc); });
    expectACloseInThePauseEndsTheProgramOnceAfterIt(events);

    // The final score fills the window, above everything but the frame.
    EXPECT_EQ(form.txtSay.caption(), finalScoreAtStart);
    EXPECT_FALSE(form.txtSay.transparent());
    EXPECT_TRUE(form.txtSay.centredVertically());
    EXPECT_EQ(form.txtSay.bounds(), form.clientRect());
    const auto& stack = form.elements();
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack[stack.size() - 1], &form.boxOuter);
    EXPECT_EQ(stack[stack.size() - 2], &form.txtSay);
}

} // namespace
