// Start-up: the window's creation and activation handlers and the intro scroll of the credit line.
#include "drill/form1.h"

#include "base/letters.h"
#include "drill/drill_state.h"
#include "drill/random_draw.h"

namespace {
constexpr int introStep = 10;     // pixels the credit line moves per tick
constexpr int introEndLeft = 465; // the scroll stops once the left edge reaches this
} // namespace

void TForm1::FormCreate(ui::Component*) {
    StartTime = 0;
    for (int i = 0; i < idleTimerCount; ++i)
        kTimer.push_back(std::make_unique<ui::Timer>(scheduler()));
}

void TForm1::FormActivate(ui::Component*) {
    txtScore.setCaption(u"0");

    boxOuter.alignToClient();
    const ui::Size outer = outerSize();
    boxOuter.setBounds({0, 0, outer.width, outer.height});
    boxOuter.sendToBack();

    LetterPool = LetterTable;
    RadicalPool = RadicalTable;
    seedRandomDraw(static_cast<std::uint64_t>(runtime().monotonicNow()));

    Edit1.setBounds({0, 0, 1, 1});

    Q.setCaption(u"--");
    txtResponse.setCaption(u"");
    Edit1.setText(u"");
}

void TForm1::timMoveTimer(ui::Component*) {
    timMove.setEnabled(false);
    if (txtProgrammer.left() < introEndLeft)
        txtProgrammer.setLeft(txtProgrammer.left() + introStep);
    else
        txtProgrammer.setLeft(introEndLeft);
    if (txtProgrammer.left() < introEndLeft)
        timMove.setEnabled(true);
    else
        timSpeed.setEnabled(true);
    txtProgrammer.repaint();
}
