// The elapsed-time clock and the timers that clear feedback.
#include "drill/form1.h"

#include "base/decimal_text.h"
#include "base/drill_clock.h"
#include "drill/drill_state.h"

void TForm1::timPassTimer(ui::Component*) {
    timPass.setEnabled(false);
    EndTime = runtime().localDateTime();
    const ElapsedTime elapsed = elapsedBetween(StartTime, EndTime);
    txtTimePass.setCaption(atLeastTwoDigits(elapsed.minutes) + u":" +
                           atLeastTwoDigits(elapsed.seconds));
    timPass.setEnabled(true);
}

void TForm1::timResponseTimer(ui::Component*) {
    timResponse.setEnabled(false);
    txtResponse.setCaption(u"");
    txtResponse.repaint();
}

void TForm1::timQtnTimer(ui::Component*) {
    timQtn.setEnabled(false);
}
