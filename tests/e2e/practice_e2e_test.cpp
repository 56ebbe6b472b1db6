// The practice through the real program on X11: on a history planted with one weak radical, the
// letters asked, read off the lit key, come back to that radical visibly more often.

// GoogleTest first: Xlib's headers define None as a macro, which GoogleTest also uses as a name.
#include <gtest/gtest.h>

#include "tools/drill_screen/drill_actions.h"

#include "base/letters.h"
#include "history/history_recorder.h"
#include "tests/history/history_fixture.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace drill_screen;

constexpr char weakLetter = 'p';
constexpr int questions = 48;

// Twenty drills a day apart, each asking every letter ten times: all right and quick, but the
// weak letter, missed half the time (a key that is no letter) and slow.
std::vector<testing_support::FixtureDrill> historyWithOneWeakRadical() {
    std::vector<testing_support::FixtureDrill> drills;
    const std::string letters(LetterTable.begin(), LetterTable.end());
    for (int day = 0; day < 20; ++day) {
        testing_support::FixtureDrill drill;
        drill.startedAtMs = 1'700'000'000'000 + day * 86'400'000LL;
        for (int round = 0; round < 10; ++round)
            for (const char letter : letters) {
                const bool right = letter != weakLetter || round % 2 == 0;
                drill.questions.push_back({.asked = letter,
                                           .typed = right ? char16_t(letter) : u'x',
                                           .right = right,
                                           .powerLeft = 50,
                                           .responseMs = letter == weakLetter ? 2400 : 600});
            }
        drills.push_back(drill);
    }
    return drills;
}

TEST(PracticeThroughTheWindow, AWeakRadicalOfTheHistoryIsAskedVisiblyMoreOften) {
    scratch::TemporaryFolder dataHome;
    std::filesystem::create_directories(dataHome / "kestrova");
    testing_support::writeHistory(dataHome / "kestrova" / history::historyFileName,
                                  historyWithOneWeakRadical());

    ProgramWindow window{.arguments = {"--practice"}, .dataHome = dataHome.path()};
    DrillSession session(KESTROVA_PROGRAM, Desktop::x11, std::nullopt, std::chrono::seconds(20),
                         window);
    std::map<char, int> asked;
    char previous = 0;
    for (int i = 0; i < questions; ++i) {
        const auto question = waitForQuestion(session, previous);
        ASSERT_TRUE(question) << "no question " << i + 1;
        ++asked[question->letter];
        previous = question->letter;
        answer(session, question->letter, {MarkShape::Tick, MarkColour::Blue});
    }
    const int weak = asked[weakLetter];
    const double othersMean = static_cast<double>(questions - weak) / 23;
    std::printf("the weak radical asked %d times in %d, the others %.1f on average\n", weak,
                questions, othersMean);
    EXPECT_GE(weak, 2 * othersMean);
    EXPECT_GE(asked.size(), 15u) << "the others still come round";
}

} // namespace
