// The radical drill in practice, in virtual time: the window's letters chosen by the practice
// from a planted history, the radicals asked read off the question frame.
#include "app/radical_practice.h"
#include "base/letters.h"
#include "tests/support/drill_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <string>
#include <vector>

namespace {

using history::PastRadicalAnswer;

constexpr std::int64_t msPerDay = 86'400'000;
constexpr std::int64_t historyStartMs = 1'700'000'000'000;
constexpr int historyDays = 20;
// The day after the planted history, in the drill's day count (the Unix epoch is day 25569).
constexpr double dayAfterHistory =
    25569 + static_cast<double>(historyStartMs + historyDays * msPerDay) / msPerDay;

// Every letter answered right and quickly ten times a day, but weakLetter, missed half the
// time and slowly; with typedForWeak typed for it, when given, or else a key that is no letter.
std::vector<PastRadicalAnswer> plantedHistory(char16_t weakLetter, char16_t typedForWeak = u'x') {
    std::vector<PastRadicalAnswer> answers;
    for (int day = 0; day < historyDays; ++day)
        for (int round = 0; round < 10; ++round)
            for (const char16_t letter : LetterTable) {
                const bool weak = letter == weakLetter;
                const bool right = !weak || round % 2 == 0;
                answers.push_back({.asked = letter,
                                   .typed = right ? letter : typedForWeak,
                                   .right = right,
                                   .responseMs = weak ? 2400 : 600,
                                   .drillStartedAtMs = historyStartMs + day * msPerDay});
            }
    return answers;
}

// Counts what reaches the history behind the practice.
struct CountingRecorder final : DrillRecorder {
    void answerJudged(const JudgedAnswer&) override { ++answers; }
    int answers = 0;
};

class PracticeDrill : public testing_support::DrillWindow {
protected:
    PracticeDrill() {
        form.setRecorder(practice);
        form.setLetterChooser(practice);
    }

    // The letters of this many questions, each answered after a reading time: rightly, or as
    // answerFor says for the letter asked (0 for the right one).
    std::u16string askAndAnswer(int questions, const std::map<char16_t, char16_t>& answerFor = {}) {
        std::u16string asked;
        startAndOpenFirstQuestion();
        for (int i = 0; i < questions; ++i) {
            const char16_t letter = rightLetter();
            asked += letter;
            if (i == 0)
                firstFocusLine = form.txtFocus->caption();
            runtime.advance(readingMs);
            const auto given = answerFor.find(letter);
            type(given == answerFor.end() ? letter : given->second);
            runtime.advance(nextQuestionAfter);
        }
        return asked;
    }

    static constexpr double readingMs = 600;
    // The focus line as the first question showed it.
    std::u16string firstFocusLine;
    CountingRecorder history;
    RadicalPractice practice{history, 7};
};

std::map<char16_t, int> countsOf(const std::u16string& asked) {
    std::map<char16_t, int> counts;
    for (const char16_t letter : asked)
        ++counts[letter];
    return counts;
}

void expectNeverTwiceInARow(const std::u16string& asked) {
    EXPECT_EQ(std::ranges::adjacent_find(asked), asked.end()) << "the same letter twice running";
}

TEST_F(PracticeDrill, AWeakRadicalOfTheHistoryIsAskedVisiblyMoreOftenAndNamedInTheFocusLine) {
    practice.replay(plantedHistory(u'p'), dayAfterHistory);
    const std::u16string asked = askAndAnswer(120);

    const std::map<char16_t, int> counts = countsOf(asked);
    const int weak = counts.contains(u'p') ? counts.at(u'p') : 0;
    const double othersMean = static_cast<double>(asked.size() - weak) / 23;
    EXPECT_GE(weak, 2 * othersMean) << "心 asked " << weak << " times in 120";
    EXPECT_EQ(counts.size(), LetterTable.size()) << "every radical still comes round";
    expectNeverTwiceInARow(asked);
    EXPECT_EQ(history.answers, 120) << "every answer goes on to the history";

    EXPECT_TRUE(firstFocusLine.starts_with(u"重點：心（")) << "the line names 心";
    // Answered right all along, 心 has left the focus by the end.
    EXPECT_EQ(form.txtFocus->caption().find(u'心'), std::u16string::npos);
}

TEST_F(PracticeDrill, AConfusedPairIsAskedSideBySide) {
    // 尸 typed for 心, in the history and still in the drill.
    practice.replay(plantedHistory(u'p', u's'), dayAfterHistory);
    const std::u16string asked = askAndAnswer(120, {{u'p', u's'}});

    int pairs = 0;
    for (std::size_t i = 1; i + 1 < asked.size(); ++i)
        if (asked[i] == u'p' && asked[i - 1] != u's') {
            EXPECT_EQ(asked[i + 1], u's') << "question " << i + 1 << " after 心";
            ++pairs;
        }
    EXPECT_GE(pairs, 3);
    EXPECT_NE(form.txtFocus->caption().find(u"與尸混淆"), std::u16string::npos)
        << "the line names the confusion";
}

TEST_F(PracticeDrill, APinnedFocusKeepsToItsRadicals) {
    practice.pin(u"psu");
    practice.replay(plantedHistory(u'a'), dayAfterHistory);
    const std::u16string asked = askAndAnswer(60);

    EXPECT_EQ(asked.find_first_not_of(u"psu"), std::u16string::npos) << "asked outside 心尸山";
    EXPECT_EQ(countsOf(asked).size(), 3u);
    expectNeverTwiceInARow(asked);
    EXPECT_EQ(firstFocusLine, u"重點：心（指定）尸（指定）山（指定）");
}

TEST_F(PracticeDrill, WithNoHistoryEveryRadicalComesRoundAsInThePlainDrill) {
    practice.replay({}, dayAfterHistory);
    const std::map<char16_t, int> counts = countsOf(askAndAnswer(96));
    EXPECT_EQ(counts.size(), LetterTable.size());
    EXPECT_LE(std::ranges::max(counts | std::views::values), 12) << "no radical drawn far more";
}

// The plain drill has no chooser and no focus line.
TEST(PlainDrill, HasNoFocusLine) {
    testing_support::VirtualRuntime runtime;
    TForm1 form(runtime);
    EXPECT_FALSE(form.txtFocus);
    EXPECT_EQ(form.letterChooser(), nullptr);
}

} // namespace
