// The wrong-answer beep on a machine without a sound device: each beep returns and the drill
// goes on. The first beep finds out that there is no sound, the later ones go without it.
#include "tests/faults/drill_on_qt.h"

namespace {

constexpr int wrongAnswers = 3;

class NoSoundDevice : public DrillOnQt {
protected:
    // Answers the open question wrongly, then does the same for the next, until none are left;
    // then closes the window once one more question has opened.
    void answerWronglyThenGoOn(int left) {
        if (left == 0) {
            requestClose();
            return;
        }
        const char16_t wrongLetter = form.c == u'a' ? u'b' : u'a';
        // The beep sounds inside the key press; the handler goes on past it.
        type(wrongLetter);
        if (form.txtResponse.caption() == u"û" && form.txtScore.caption() == u"0" &&
            !form.timClick.enabled() && form.timSpeed.enabled())
            ++judged;
        whenQuestionOpens([this, left] {
            ++questionsAfterWrongAnswers;
            answerWronglyThenGoOn(left - 1);
        });
    }

    int judged = 0;
    int questionsAfterWrongAnswers = 0;
};

TEST_F(NoSoundDevice, WrongAnswersBeepAndTheNextQuestionOpens) {
    show();
    whenQuestionOpens([this] { answerWronglyThenGoOn(wrongAnswers); });

    EXPECT_EQ(runEventLoop(), 0);
    EXPECT_EQ(judged, wrongAnswers) << "a wrong answer was not judged through to its end";
    EXPECT_EQ(questionsAfterWrongAnswers, wrongAnswers);
}

} // namespace
