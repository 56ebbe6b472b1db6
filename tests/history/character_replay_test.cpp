// The past answers of the characters drill, read back for the choice of the next character.
#include "history/character_replay.h"
#include "history/history_recorder.h"
#include "history/history_writer.h"
#include "history/schema.h"
#include "history/wall_clock.h"
#include "tests/history/damaged_file.h"
#include "tests/history/history_fixture.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using scratch::TemporaryFolder;

struct Written {
    int version;
    char32_t character;
    bool right;
};

// The response time and the wall clock of the answer written i-th: each its own.
std::int64_t responseMsOf(std::size_t i) {
    return 900 + 10 * static_cast<std::int64_t>(i);
}
std::int64_t judgedAtMsOf(std::size_t i) {
    return 1'797'336'000'000 + 2000 * static_cast<std::int64_t>(i);
}

// A drill of each version (0 for Quick codes), interleaved, as a learner switching versions
// leaves them.
void writeAnswers(const std::filesystem::path& file, const std::vector<Written>& answers) {
    history::HistoryWriter writer(file);
    std::map<int, std::optional<std::int64_t>> drills;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const Written& answer = answers[i];
        auto& drill = drills[answer.version];
        history::CharacterQuestionRow question;
        question.character = answer.character;
        question.cangjieVersion = answer.version;
        question.right = answer.right;
        question.responseMs = responseMsOf(i);
        question.judgedAtMs = judgedAtMsOf(i);
        drill = writer.writeCharacterAnswer(drill, {.cangjieVersion = answer.version}, question);
    }
}

// The answer written i-th as the replay gives it back.
PastCharacterAnswer readBack(std::size_t i, char32_t character, bool right) {
    return {character, right, responseMsOf(i), history::localDateTimeFromUnixMs(judgedAtMsOf(i))};
}

TEST(CharacterReplay, GivesTheAnswersOfOneVersionInTheOrderAnswered) {
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    writeAnswers(file, {{3, U'日', true},
                        {5, U'月', false},
                        {3, U'明', false},
                        {3, U'\U0002000B', true},
                        {5, U'日', true},
                        {0, U'明', true},
                        {3, U'日', false},
                        {0, U'月', false}});
    std::string whyNot;
    EXPECT_EQ(history::readPastCharacterAnswers(file, 3, &whyNot),
              (std::vector<PastCharacterAnswer>{readBack(0, U'日', true), readBack(2, U'明', false),
                                                readBack(3, U'\U0002000B', true),
                                                readBack(6, U'日', false)}));
    EXPECT_EQ(
        history::readPastCharacterAnswers(file, 5, &whyNot),
        (std::vector<PastCharacterAnswer>{readBack(1, U'月', false), readBack(4, U'日', true)}));
    EXPECT_EQ(
        history::readPastCharacterAnswers(file, 0, &whyNot),
        (std::vector<PastCharacterAnswer>{readBack(5, U'明', true), readBack(7, U'月', false)}));
    EXPECT_TRUE(whyNot.empty()) << whyNot;
}

// Nothing to replay, and only a file that cannot be read says why; a file that is no history is
// moved aside as a damaged one.
TEST(CharacterReplay, AHistoryWithoutCharacterAnswersGivesNone) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& file);
        bool saysWhy;
    };
    const std::vector<Case> cases{
        {"missing", [](const std::filesystem::path&) {}, false},
        {"of the layout before the characters drill",
         [](const std::filesystem::path& file) {
             testing_support::writeHistoryOfVersion(
                 file, {{.startedAtMs = 1, .questions = {{.asked = 'a', .typed = u'a'}}}}, 2);
         },
         false},
        {"no history",
         [](const std::filesystem::path& file) {
             std::ofstream(file) << "Not a history at all, but long enough to be taken for one.\n"
                                    "A reader moves it aside, and never writes into it.\n";
         },
         true},
    };
    for (const Case& each : cases) {
        TemporaryFolder folder;
        const auto file = folder / history::historyFileName;
        each.make(file);
        const bool existed = std::filesystem::exists(file);
        std::string whyNot;
        EXPECT_TRUE(history::readPastCharacterAnswers(file, 3, &whyNot).empty()) << each.name;
        EXPECT_EQ(!whyNot.empty(), each.saysWhy) << each.name << ": " << whyNot;
        EXPECT_EQ(std::filesystem::exists(file), existed && !each.saysWhy)
            << each.name << ": nothing is created, and no history is moved aside";
        EXPECT_EQ(testing_support::damagedCopiesBeside(file).size(), each.saysWhy ? 1u : 0u)
            << each.name;
    }
}

} // namespace
