// The real program, killed with SIGKILL in the middle of a drill, keeps every answer it judged
// before the kill. It runs on an X server of its own, played through real key events.

// GoogleTest first: Xlib's headers define None as a macro, which GoogleTest also uses as a name.
#include <gtest/gtest.h>

#include "history/history_recorder.h"
#include "tests/history/history_fixture.h"
#include "tools/drill_screen/drill_actions.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <csignal>
#include <cstdlib>
#include <vector>

namespace {

using namespace drill_screen;

struct Typed {
    char asked;
    char typed;
};

TEST(KilledDrill, TheHistoryHoldsEveryAnswerJudgedBeforeTheKill) {
    scratch::TemporaryFolder dataFolder;
    setenv("XDG_DATA_HOME", dataFolder.path().c_str(), 1);
    DrillSession session(KESTROVA_PROGRAM);

    auto question = waitForQuestion(session, 0);
    ASSERT_TRUE(question) << "no question";
    // Right, wrong, right; each answer is judged before the next question shows, and within
    // the first round of 24 questions no letter is asked twice, so a new lit key shows it.
    std::vector<Typed> typed;
    for (const bool right : {true, false, true}) {
        const char letter = right ? question->letter : (question->letter == 'a' ? 'b' : 'a');
        const AnswerSeen seen = answer(session, letter,
                                       right ? Mark{MarkShape::Tick, MarkColour::Blue}
                                             : Mark{MarkShape::Cross, MarkColour::Red});
        ASSERT_TRUE(seen.typed);
        typed.push_back({question->letter, letter});
        question = waitForQuestion(session, question->letter);
        ASSERT_TRUE(question) << "no question after an answer";
    }
    ASSERT_EQ(kill(session.program().pid(), SIGKILL), 0);
    ASSERT_EQ(session.program().waitForExit(exitTimeout), 128 + SIGKILL);

    const auto file = dataFolder / "kestrova" / history::historyFileName;
    const auto questions = testing_support::recordedQuestions(file);
    ASSERT_EQ(questions.size(), typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        EXPECT_EQ(questions[i].asked, typed[i].asked) << "answer " << i + 1;
        EXPECT_EQ(questions[i].typed, static_cast<char16_t>(typed[i].typed)) << "answer " << i + 1;
        EXPECT_EQ(questions[i].right, typed[i].asked == typed[i].typed) << "answer " << i + 1;
    }
    const auto drills = testing_support::recordedDrills(file);
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_GT(drills[0].finalScore, 0) << "the drill's row is kept current with its answers";
}

} // namespace
