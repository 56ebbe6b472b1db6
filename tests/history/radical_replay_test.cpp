// The past answers of the radical drill, read back for the practice to replay.
#include "history/history_recorder.h"
#include "history/radical_replay.h"
#include "history/schema.h"
#include "tests/history/history_fixture.h"
#include "tests/support/window_text.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using history::PastRadicalAnswer;
using scratch::TemporaryFolder;

// Two drills: a right answer, a wrong one, a timeout and ESC, which answers nothing; then one
// of an older layout's history, read the same.
TEST(RadicalReplay, GivesEveryAnswerButEscInTheOrderAnsweredWithItsDrillsStart) {
    const std::vector<testing_support::FixtureDrill> drills{
        {.startedAtMs = 1'700'000'000'000,
         .questions = {{.asked = 'p', .typed = u'p', .right = true, .responseMs = 700},
                       {.asked = 'p', .typed = u'S', .right = false, .responseMs = 900},
                       {.asked = 'r', .typed = std::nullopt, .right = false, .responseMs = 19600},
                       {.asked = 'w', .typed = testing_support::esc, .responseMs = 100}}},
        {.startedAtMs = 1'700'086'400'000,
         .questions = {{.asked = 'a', .typed = u'a', .right = true, .responseMs = 450}}},
    };
    const std::vector<PastRadicalAnswer> expected{
        {u'p', u'p', true, 700, 1'700'000'000'000},
        {u'p', u'S', false, 900, 1'700'000'000'000},
        {u'r', std::nullopt, false, 19600, 1'700'000'000'000},
        {u'a', u'a', true, 450, 1'700'086'400'000},
    };
    for (const int version : {1, history::currentSchemaVersion}) {
        TemporaryFolder folder;
        const auto file = folder / history::historyFileName;
        testing_support::writeHistoryOfVersion(file, drills, version);
        std::string whyNot;
        EXPECT_EQ(history::readPastRadicalAnswers(file, &whyNot), expected) << version;
        EXPECT_TRUE(whyNot.empty()) << whyNot;
    }
}

TEST(RadicalReplay, AMissingOrUnreadableHistoryGivesNoneAndOnlyTheUnreadableSaysWhy) {
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    std::string whyNot;
    EXPECT_TRUE(history::readPastRadicalAnswers(file, &whyNot).empty());
    EXPECT_TRUE(whyNot.empty());

    std::ofstream(file) << "Not a history at all, but long enough to be taken for one.\n"
                           "A reader moves it aside, and never writes into it.\n";
    EXPECT_TRUE(history::readPastRadicalAnswers(file, &whyNot).empty());
    EXPECT_FALSE(whyNot.empty());
}

} // namespace
