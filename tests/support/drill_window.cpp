#include "tests/support/drill_window.h"

#include "base/letters.h"
#include "drill/drill_state.h"

namespace testing_support {

char16_t DrillWindow::rightLetter() const {
    const std::u16string& question = form.Q.caption();
    return question.size() == 1 ? letterOf(question[0]) : char16_t{0};
}

char16_t DrillWindow::wrongLetter() const {
    return rightLetter() == u'a' ? u'b' : u'a';
}

void DrillWindow::setScore(long long score) {
    setCaptionNumber(form.txtScore, score);
}

long long DrillWindow::score() const {
    return captionNumber(form.txtScore);
}

void DrillWindow::runCountdownTicks(int ticks) {
    const long long power = captionNumber(form.txtConst) - ticks;
    while (captionNumber(form.txtConst) > power) {
        ASSERT_TRUE(form.timClick.enabled()) << "the countdown stopped before power " << power;
        ASSERT_TRUE(runtime.runNextTimer());
    }
}

} // namespace testing_support
