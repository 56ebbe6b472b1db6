// The round driving a drill other than the characters drill: one letter a question, as the
// shapes drill asks. What the drill is told, and when; the score, the pace and the box.
#include "base/drill_rules.h"
#include "base/drill_texts.h"
#include "base/faces.h"
#include "round/round.h"
#include "tests/support/virtual_runtime.h"
#include "tests/support/window_text.h"
#include "ui/form.h"
#include "ui/input_box.h"
#include "ui/label.h"
#include "ui/shape.h"
#include "ui/timer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using drill_round::Outcome;
using testing_support::decimal;
using testing_support::esc;
using testing_support::VirtualRuntime;

constexpr char16_t rightKey = u'a';

// What the round told the drill, with the power at that moment.
struct Call {
    std::string what;
    std::int64_t power = 0;
    bool operator==(const Call&) const = default;
};

// The smallest drill on the round: a question is right when its key is 'a', wrong on any other.
class LetterDrill : public ui::Form, public drill_round::Drill {
public:
    explicit LetterDrill(ui::Runtime& runtime) : Form(runtime, {u"round", {400, 300}}) {
        finalScore.setVisible(false);
    }

    void roundStarted(double, ui::Instant) override { log("started"); }
    void openQuestion() override { log("open"); }
    void judgeKey(char16_t key) override {
        if (key == rightKey)
            round.answeredRight();
        else
            round.answeredWrong();
    }
    void questionOver(Outcome outcome) override {
        log(outcome == Outcome::right ? "right" : outcome == Outcome::wrong ? "wrong" : "timeout");
        if (holdsMisses && outcome != Outcome::right)
            round.holdForCorrection();
    }
    // A miss held is corrected by the right key.
    void correctionKey(char16_t key) override {
        log(key == rightKey ? "corrected" : "not corrected");
        if (key == rightKey)
            round.correctionDone();
    }
    void showHint() override { log("hint"); }
    void clearMessage() override { log("clear"); }
    void roundEnded(const DrillEnd& end) override {
        ends.push_back(end);
        log("ended");
    }

    std::vector<Call> calls;
    std::vector<DrillEnd> ends;
    bool holdsMisses = false;

    ui::Shape windowFrame{*this, {}};
    ui::Label scoreValue{*this, {}};
    ui::Label levelValue{*this, {}};
    ui::Label timeValue{*this, {}};
    ui::Label powerValue{*this, {}};
    ui::Label response{*this, {}};
    ui::Label message{*this, {}};
    ui::Label finalScore{*this, {}};
    ui::InputBox input{*this, {0, 0, 1, 1}, u"", {}};
    ui::Timer questionTimer{scheduler(),
                            {.interval = drill_rules::firstQuestionInterval, .enabled = false}};
    ui::Timer countdownTimer{scheduler(),
                             {.interval = drill_rules::firstTickInterval, .enabled = false}};
    ui::Timer clockTimer{scheduler(), {.interval = drill_rules::clockInterval, .enabled = false}};
    ui::Timer feedbackTimer{scheduler(),
                            {.interval = drill_rules::feedbackClearInterval, .enabled = false}};
    drill_round::Round round{*this, drill_round::elementsOf(*this), *this};

private:
    void log(std::string what) { calls.push_back({std::move(what), round.power()}); }
};

// The drill on the virtual runtime, its first question open and answered right (99 points),
// the second question open.
struct Session {
    Session() {
        runtime.attach(drill);
        drill.create();
        drill.activate();
        runtime.advance(drill_rules::firstQuestionInterval);
        answerRight();
    }
    void type(char16_t key) { drill.typeCharacter(key); }
    // Types the right key and opens the next question.
    void answerRight() {
        type(rightKey);
        runtime.advance(drill_rules::followingQuestionInterval);
    }
    // Runs the timers until the open question is over.
    void runUntilQuestionOver() {
        while (drill.round.questionOpen() && runtime.runNextTimer()) {
        }
    }

    VirtualRuntime runtime;
    LetterDrill drill{runtime};
};

std::string toldFor(Outcome outcome) {
    switch (outcome) {
    case Outcome::right:
        return "right";
    case Outcome::wrong:
        return "wrong";
    case Outcome::timedOut:
        return "timeout";
    }
    return {};
}

TEST(RoundOfALetterDrill, EachOutcomeIsScoredShownAndToldToTheDrill) {
    struct Case {
        const char* name;
        std::optional<char16_t> typed; // none: the power runs out
        Outcome outcome;
        long long scoreAfter; // from the 99 points of the first answer
        std::u16string response;
        std::u16string message;
        int beeps;
    };
    const Case cases[] = {
        {"right", rightKey, Outcome::right, 99 + 99, std::u16string(1, faces::tick),
         drill_texts::rightAnswer + u"99", 0},
        {"wrong", u'x', Outcome::wrong, 99 - 50, std::u16string(1, faces::cross),
         drill_texts::wrongAnswer, 1},
        // The tick of the first answer cleared long before; the penalty stops at 0.
        {"timed out", std::nullopt, Outcome::timedOut, 0, u"", drill_texts::timeoutPenalty, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session;
        ASSERT_TRUE(session.drill.round.questionOpen());
        session.drill.calls.clear();

        if (c.typed)
            session.type(*c.typed);
        else
            session.runUntilQuestionOver();

        const LetterDrill& drill = session.drill;
        EXPECT_FALSE(drill.round.questionOpen());
        ASSERT_FALSE(drill.calls.empty());
        EXPECT_EQ(drill.calls.back().what, toldFor(c.outcome));
        EXPECT_EQ(drill.round.score(), c.scoreAfter);
        EXPECT_EQ(drill.scoreValue.caption(), decimal(c.scoreAfter));
        EXPECT_EQ(drill.response.caption(), c.response);
        EXPECT_EQ(drill.message.caption(), c.message);
        EXPECT_EQ(session.runtime.beeps(), c.beeps);
        EXPECT_TRUE(drill.questionTimer.enabled()) << "no next question is asked";
    }
}

// A question left to run out: the message cleared at 80, the hint shown once at 35, the
// timeout at 1; the next question opens full and asks nothing of the hint before 35.
TEST(RoundOfALetterDrill, TheCountdownPassesItsMarksInOrder) {
    Session session;
    session.drill.calls.clear();
    session.runUntilQuestionOver();
    session.runtime.advance(drill_rules::followingQuestionInterval);
    EXPECT_EQ(session.drill.calls, (std::vector<Call>{
                                       {"clear", drill_rules::messageClearedAt},
                                       {"hint", drill_rules::hintShownAt},
                                       {"timeout", drill_rules::timedOutPower},
                                       {"open", drill_rules::timedOutPower},
                                   }));
    EXPECT_EQ(session.drill.round.power(), drill_rules::fullPower);
}

// The level is the score in thousands, shown at the countdown's next tick, and the countdown
// runs at that level's pace from then on: from level 6 on it is faster than at level 0.
TEST(RoundOfALetterDrill, TheCountdownRunsAtTheLevelsPace) {
    constexpr std::int64_t fasterLevel = 6;
    ASSERT_LT(drill_rules::tickInterval(fasterLevel), drill_rules::tickInterval(0));
    Session session;
    while (session.drill.round.score() < fasterLevel * drill_rules::pointsPerLevel)
        session.answerRight();
    EXPECT_EQ(session.drill.round.level(), 0) << "the level changed before the next tick";
    EXPECT_EQ(session.drill.countdownTimer.interval(), drill_rules::firstTickInterval);
    session.runtime.advance(drill_rules::firstTickInterval);
    EXPECT_EQ(session.drill.round.level(), fasterLevel);
    EXPECT_EQ(session.drill.levelValue.caption(), decimal(fasterLevel));
    EXPECT_EQ(session.drill.countdownTimer.interval(), drill_rules::tickInterval(fasterLevel));
}

// A drill holding the round after a miss: the next question waits, the countdown stopped, the
// keys going to the correction until the drill lets go; neither activation nor time moves on,
// and ESC's Cancel lets go too.
TEST(RoundOfALetterDrill, AMissHeldForCorrectionWaitsForTheDrill) {
    for (const bool timedOut : {false, true}) {
        SCOPED_TRACE(timedOut ? "timed out" : "wrong");
        Session session;
        session.drill.holdsMisses = true;
        if (timedOut)
            session.runUntilQuestionOver();
        else
            session.type(u'x');
        const std::int64_t score = session.drill.round.score();
        const std::int64_t power = session.drill.round.power();
        ASSERT_TRUE(session.drill.round.correcting());
        session.drill.calls.clear();
        session.drill.activate();
        session.runtime.advance(10 * drill_rules::firstQuestionInterval);
        session.type(u'x');
        EXPECT_FALSE(session.drill.round.questionOpen());
        EXPECT_FALSE(session.drill.countdownTimer.enabled());
        EXPECT_EQ(session.drill.round.power(), power) << "the power stands as the miss left it";
        EXPECT_EQ(session.drill.round.score(), score) << "a key in the correction costs nothing";
        EXPECT_EQ(session.runtime.beeps(), timedOut ? 0 : 1);
        session.type(rightKey);
        EXPECT_FALSE(session.drill.round.correcting());
        session.runtime.advance(drill_rules::followingQuestionInterval);
        EXPECT_TRUE(session.drill.round.questionOpen());
        EXPECT_EQ(
            session.drill.calls,
            (std::vector<Call>{{"not corrected", power}, {"corrected", power}, {"open", power}}));
        EXPECT_EQ(session.drill.round.score(), score);
    }
    Session session;
    session.drill.holdsMisses = true;
    session.type(u'x');
    session.runtime.answerNextBox({.ok = false, .whileOpen = {}});
    session.type(esc);
    EXPECT_FALSE(session.drill.round.correcting());
    session.runtime.advance(drill_rules::followingQuestionInterval);
    EXPECT_TRUE(session.drill.round.questionOpen()) << "Cancel asks the next";
}

// ESC: a box the window owns; the clock stands still while it is open and goes on after Cancel;
// OK ends the round once, with the final score over the window for the pause, then closes.
TEST(RoundOfALetterDrill, EscAsksInABoxTheWindowOwnsAndOkEndsTheRoundOnce) {
    Session session;
    bool clockStood = false;
    session.runtime.answerNextBox(
        {.ok = false, .whileOpen = [&] { clockStood = !session.drill.clockTimer.enabled(); }});
    session.type(esc);
    EXPECT_TRUE(clockStood);
    EXPECT_TRUE(session.drill.clockTimer.enabled());
    EXPECT_FALSE(session.drill.round.questionOpen()) << "Cancel abandons the question";
    EXPECT_TRUE(session.drill.questionTimer.enabled()) << "Cancel asks the next";
    EXPECT_TRUE(session.drill.ends.empty());

    session.runtime.answerNextBox({.ok = true, .whileOpen = {}});
    session.type(esc);
    ASSERT_EQ(session.runtime.boxesShown().size(), 2u);
    for (const auto& box : session.runtime.boxesShown()) {
        EXPECT_EQ(box.title, drill_texts::quitTitle);
        EXPECT_EQ(box.owner, ui::Runtime::BoxOwner::window);
    }
    ASSERT_EQ(session.drill.ends.size(), 1u);
    EXPECT_EQ(session.drill.ends[0].finalScore, 99);
    EXPECT_TRUE(session.drill.finalScore.visible());
    EXPECT_EQ(session.drill.finalScore.caption().substr(0, drill_texts::finalScore.size()),
              drill_texts::finalScore);
    EXPECT_EQ(session.drill.elements().back(), &session.drill.windowFrame);
    EXPECT_EQ(session.runtime.pauses(), std::vector<int>{drill_rules::finalScorePause});
    EXPECT_TRUE(session.runtime.closed());

    session.type(esc);
    EXPECT_EQ(session.drill.ends.size(), 1u) << "a box after the end ended the round again";
}

} // namespace
