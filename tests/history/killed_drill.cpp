// GoogleTest first: Xlib's headers define None as a macro, which GoogleTest also uses as a name.
#include <gtest/gtest.h>

#include "tests/history/killed_drill.h"

#include "tests/history/history_fixture.h"
#include "tools/drill_screen/drill_actions.h"

#include <csignal>
#include <vector>

namespace testing_support {

namespace {

struct Typed {
    char asked;
    char typed;
};

} // namespace

void expectKilledDrillKeepsItsAnswers(drill_screen::DrillSession& session,
                                      const std::filesystem::path& historyFile) {
    using namespace drill_screen;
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

    const auto questions = recordedQuestions(historyFile);
    ASSERT_EQ(questions.size(), typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        EXPECT_EQ(questions[i].asked, typed[i].asked) << "answer " << i + 1;
        EXPECT_EQ(questions[i].typed, static_cast<char16_t>(typed[i].typed)) << "answer " << i + 1;
        EXPECT_EQ(questions[i].right, typed[i].asked == typed[i].typed) << "answer " << i + 1;
    }
    const auto drills = recordedDrills(historyFile);
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_GT(drills[0].finalScore, 0) << "the drill's row is kept current with its answers";
}

} // namespace testing_support
