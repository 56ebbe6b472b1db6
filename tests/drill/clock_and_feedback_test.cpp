#include "drill/drill_state.h"
#include "tests/support/drill_window.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

using testing_support::DrillWindow;

using testing_support::esc;
constexpr double clockInterval = 1000;

// The clock's timer starts with the first question and ticks every second from there; the time
// it shows counts from the first countdown tick, 50 ms into that question, so its tick k (k = 0
// for the first) shows k seconds.
class DrillClock : public DrillWindow {
protected:
    // Moves the virtual clock to this many ms after the first question opened.
    void advanceTo(double sinceOpened) {
        runtime.advance(firstQuestionAfter + sinceOpened - runtime.elapsedMilliseconds());
    }
    double clockTickAt(int tick) const { return (tick + 1) * clockInterval; }
    const std::u16string& shown() const { return form.txtTimePass.caption(); }
};

TEST_F(DrillClock, ShowsTheDesignCaptionUntilItsFirstTick) {
    EndTime = 0; // left over from earlier drills in this process
    startAndOpenFirstQuestion();
    advanceTo(clockTickAt(0) - 1);
    EXPECT_EQ(shown(), u"00:00");
    EXPECT_EQ(EndTime, 0.0) << "no clock tick yet";
    advanceTo(clockTickAt(0));
    EXPECT_EQ(EndTime, runtime.localDateTime());
    EXPECT_EQ(shown(), u"00:00");
}

TEST_F(DrillClock, ShowsTotalMinutesAndSecondsWithLeadingZeros) {
    struct Reading {
        int tick;
        std::u16string shown;
    };
    const Reading readings[] = {{1, u"00:01"},   {7, u"00:07"},    {59, u"00:59"},   {60, u"01:00"},
                                {603, u"10:03"}, {3665, u"61:05"}, {7500, u"125:00"}};
    startAndOpenFirstQuestion();
    for (const Reading& reading : readings) {
        advanceTo(clockTickAt(reading.tick) - 1);
        EXPECT_NE(shown(), reading.shown) << "before tick " << reading.tick;
        advanceTo(clockTickAt(reading.tick));
        EXPECT_EQ(shown(), reading.shown) << "at tick " << reading.tick;
    }
}

TEST_F(DrillClock, StopsWhileTheQuitBoxIsOpenAndCountsThatTimeAfterCancel) {
    startAndOpenFirstQuestion();
    advanceTo(clockTickAt(3));
    ASSERT_EQ(shown(), u"00:03");
    advanceTo(clockTickAt(3) + 500);
    std::u16string shownInBox;
    runtime.answerNextBox({.ok = false, .whileOpen = [&] {
                               runtime.advance(30'000);
                               shownInBox = shown();
                           }});
    type(esc);
    EXPECT_EQ(shownInBox, u"00:03") << "no clock tick while the box is open";

    // Cancel restarts the clock's timer; the start of the drill is unchanged.
    runtime.advance(clockInterval - 1);
    EXPECT_EQ(shown(), u"00:03");
    runtime.advance(1);
    EXPECT_EQ(shown(), u"00:35");
}

struct Judgement {
    const char* name;
    bool right;
    std::u16string mark;
    ui::Color color;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Judgement& judgement, std::ostream* out) {
    *out << judgement.name;
}

class FeedbackFades : public DrillWindow, public ::testing::WithParamInterface<Judgement> {};

TEST_P(FeedbackFades, TheMarkTurnsRedAtTheNextQuestionAndGoes250MsLater) {
    const Judgement& judgement = GetParam();
    startAndOpenFirstQuestion();
    runtime.advance(firstTickAfter);
    type(judgement.right ? rightLetter() : wrongLetter());
    EXPECT_EQ(form.txtResponse.caption(), judgement.mark);
    EXPECT_EQ(form.txtResponse.font().color, judgement.color);

    runtime.advance(nextQuestionAfter - 1);
    EXPECT_EQ(form.txtResponse.font().color, judgement.color);
    runtime.advance(1);
    ASSERT_EQ(form.txtConst.caption(), u"99") << "the next question opened";
    EXPECT_EQ(form.txtResponse.caption(), judgement.mark);
    EXPECT_EQ(form.txtResponse.font().color, ui::colors::red);

    runtime.advance(249);
    EXPECT_EQ(form.txtResponse.caption(), judgement.mark);
    runtime.advance(1);
    EXPECT_EQ(form.txtResponse.caption(), u"");
}

INSTANTIATE_TEST_SUITE_P(Marks, FeedbackFades,
                         ::testing::Values(Judgement{"Tick", true, u"ü", ui::colors::blue},
                                           Judgement{"Cross", false, u"û", ui::colors::red}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
