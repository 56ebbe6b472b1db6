// The typing window in virtual time: lines typed right and wrong, codes taken back, candidates
// chosen, what has no code skipped, the bar, the clerical test's end and score, and quitting.
#include "tests/support/window_text.h"
#include "tests/typing_drill/typing_window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::esc;
using testing_support::TypingWindow;
using typing::Judgement;

// ASCII control codes as the form receives them from typeCharacter.
constexpr char16_t backspace = 8;
constexpr char16_t enter = 13;

bool contains(const std::u16string& text, std::u16string_view part) {
    return text.find(part) != std::u16string::npos;
}

// Each character is typed with no time passing, then two seconds pass, so six commits take twelve
// seconds from the first letter: 6 * 60 / 12 = 30 a minute.
TEST_F(TypingWindow, LineTypedRightFromTheTablesCodes) {
    start(U"我們今天學倉頡");
    EXPECT_EQ(form->caption(), u"倉頡打字練習 — Kestrova");
    EXPECT_EQ(shownText(0), u"我們今天學倉頡");
    EXPECT_EQ(shownTyped(0), u"");
    EXPECT_EQ(markedCell(), std::make_pair(std::size_t{0}, std::size_t{0}));
    EXPECT_EQ(bar(), u"00:00 0 100%");

    for (int i = 0; i < 6; ++i) {
        typeCurrentFromTheTable();
        EXPECT_EQ(form->message.caption(), u"對");
        runtime.advance(2000);
    }
    EXPECT_EQ(shownTyped(0), u"我們今天學倉");
    EXPECT_EQ(typedColour(0, 5), ui::colors::blue);
    EXPECT_EQ(markedCell(), std::make_pair(std::size_t{0}, std::size_t{6}));
    // Six characters committed within the twelve seconds since the first letter, the bar
    // brought up to date each second: 30 a minute.
    EXPECT_EQ(bar(), u"00:12 30 100%");
    EXPECT_FALSE(form->ended());

    // The seventh commit ends the text; afterwards the clock timer stops, typed codes are ignored
    // and only Enter closes the window.
    typeCurrentFromTheTable();
    ASSERT_TRUE(form->ended()) << "the text is done";
    EXPECT_TRUE(form->results.visible());
    EXPECT_TRUE(contains(form->results.caption(), u"準確：100%（對7字，錯0字）"));
    EXPECT_TRUE(contains(form->results.caption(), u"最慢："));
    EXPECT_FALSE(contains(form->results.caption(), u"打錯"));
    EXPECT_FALSE(form->clockTimer.enabled());
    type(u"hqi ");
    EXPECT_FALSE(runtime.closed()) << "keys are ignored over the results";
    type(enter);
    EXPECT_TRUE(runtime.closed());
}

// l commits 中, the first candidate, where 我 was due; it is judged a wrong character and shown in
// red, and the mark moves on rather than waiting.
TEST_F(TypingWindow, WrongCodeCommitsAnotherCharacterWhichStaysJudged) {
    start(U"我中");
    type(u"l ");
    EXPECT_EQ(form->run().characters()[0].judgement, Judgement::wrongCharacter);
    EXPECT_EQ(shownTyped(0), u"中") << "what was committed stays under the text";
    EXPECT_EQ(typedColour(0, 0), ui::colors::red);
    EXPECT_TRUE(form->message.caption().starts_with(u"錯字：應打「我」 hqi"))
        << "the message names the character and its code";
    EXPECT_EQ(markedCell(), std::make_pair(std::size_t{0}, std::size_t{1})) << "the text goes on";
    typeCurrentFromTheTable();
    EXPECT_EQ(shownTyped(0), u"中中");
    EXPECT_TRUE(contains(form->results.caption(), u"準確：50%（對1字，錯1字）"));
    EXPECT_TRUE(contains(form->results.caption(), u"打錯「我」（打了l「中」）應打 hqi"));
}

// A blank commits place 0 and the key 2 commits place 1, so each character here gets the other's
// candidate and both are judged wrong candidates, drawn fuchsia.
TEST_F(TypingWindow, RightCodeWithTheWrongCandidate) {
    // 日 and 曰 share a; 曰 is the second.
    start(U"曰日");
    type(u"a");
    EXPECT_EQ(form->candidateRow.caption(), u"1日　2曰");
    type(u' ');
    EXPECT_EQ(form->run().characters()[0].judgement, Judgement::wrongCandidate);
    EXPECT_EQ(typedColour(0, 0), ui::colors::fuchsia);
    EXPECT_EQ(form->message.caption(), u"字碼對了，選錯了字：應打「曰」");
    type(u"a2");
    EXPECT_EQ(form->run().characters()[1].judgement, Judgement::wrongCandidate)
        << "the second candidate where the first was to be typed";
    EXPECT_EQ(shownTyped(0), u"日曰");
}

// hqa has no characters, yet backspace takes back only its last letter; backspace on an empty code
// and a blank with no code change nothing.
TEST_F(TypingWindow, BackspaceTakesBackALetterOfTheCode) {
    start(U"我");
    type(u"hqa");
    EXPECT_EQ(form->codeShown.caption(), u"竹手日 · H Q A");
    EXPECT_EQ(form->candidateRow.caption(), u"沒有這個字碼");
    type(backspace);
    EXPECT_EQ(form->codeShown.caption(), u"竹手 · H Q");
    type(u"i");
    EXPECT_EQ(form->candidateRow.caption(), u"1我　2牫　3𥫻");
    type(backspace);
    type(backspace);
    type(backspace);
    EXPECT_EQ(form->codeShown.caption(), u"");
    EXPECT_EQ(form->candidateRow.caption(), u"");
    type(backspace);
    type(u' ');
    EXPECT_FALSE(form->ended()) << "space with no code commits nothing";
    type(u"hqi ");
    EXPECT_EQ(form->run().characters()[0].judgement, Judgement::right);
}

// Unlike a wrong character, a code with no characters commits nothing: the code is cleared and the
// same character is still due.
TEST_F(TypingWindow, CodeThatTypesNothingIsToldAndCleared) {
    start(U"我");
    type(u"zzzz ");
    EXPECT_EQ(form->message.caption(), u"沒有這個字碼");
    EXPECT_EQ(form->codeShown.caption(), u"");
    EXPECT_EQ(form->run().current(), 0u);
    type(u"hqi ");
    EXPECT_TRUE(form->ended());
}

// Latin letters, digits and punctuation have no code: shown grey, skipped, never typed, in a
// learner's text of mixed scripts.
TEST_F(TypingWindow, WhatHasNoCodeIsShownAndSkipped) {
    // Cangjie 5 and a blank fill columns 0 to 9, so 是 is column 10; after it the mark skips the
    // bracket at 11 and lands on 倉 at 12.
    start(U"Cangjie 5 是「倉頡」的第5代。\nOK");
    EXPECT_EQ(shownText(0), u"Cangjie 5 是「倉頡」的第5代。");
    EXPECT_EQ(shownText(1), u"OK");
    EXPECT_EQ(form->cells[0]->textCharacter.font().color, ui::colors::gray);
    EXPECT_EQ(form->cells[10]->textCharacter.font().color, ui::colors::windowText);
    EXPECT_EQ(markedCell(), std::make_pair(std::size_t{0}, std::size_t{10})) << "on 是";
    // Letters typed go to the code, not to the Latin text.
    type(u"amyo ");
    EXPECT_EQ(markedCell(), std::make_pair(std::size_t{0}, std::size_t{12})) << "over 「";
    for (int i = 0; i < 5; ++i)
        typeCurrentFromTheTable();
    EXPECT_TRUE(form->ended()) << "the rest has no code";
    EXPECT_EQ(form->run().committedCount(), 6u);
    // Cells with nothing typed under them show as _, and the row ends at 代 because the trailing
    // ones are cut.
    EXPECT_EQ(shownTyped(0), u"__________是_倉頡_的第_代");
}

// With nothing to type the mark is hidden and letters commit nothing; the OK answer is queued
// before Esc so that the confirming box finds it.
TEST_F(TypingWindow, TextWithNothingToTypeSaysSoAndEscLeaves) {
    start(U"Cangjie 3, 5.\n123！");
    EXPECT_EQ(form->message.caption(), u"這段文字沒有要打的中文字，按ESC鍵離開");
    EXPECT_FALSE(form->currentMark.visible());
    type(u"a ");
    EXPECT_EQ(form->run().committedCount(), 0u);
    runtime.answerNextBox({.ok = true, .whileOpen = {}});
    type(esc);
    EXPECT_TRUE(form->ended());
    EXPECT_TRUE(contains(form->results.caption(), u"對0字，錯0字"));
}

// Four rows are shown. Once the third line is due it sits on the second row, and scrolling stops
// when the last line reaches the bottom row.
TEST_F(TypingWindow, LongTextScrollsWithTheLineTyped) {
    start(U"一\n二\n三\n四\n五\n六");
    EXPECT_EQ(shownText(0), u"一");
    EXPECT_EQ(shownText(3), u"四");
    typeCurrentFromTheTable();
    EXPECT_EQ(form->firstShownLine(), 0u) << "the second line is typed under the first";
    typeCurrentFromTheTable();
    EXPECT_EQ(form->firstShownLine(), 1u);
    EXPECT_EQ(shownText(0), u"二");
    EXPECT_EQ(shownTyped(0), u"二");
    EXPECT_EQ(markedCell(), std::make_pair(std::size_t{1}, std::size_t{0}));
    typeCurrentFromTheTable();
    typeCurrentFromTheTable();
    typeCurrentFromTheTable();
    EXPECT_EQ(form->firstShownLine(), 2u) << "the last lines stay in the window";
    EXPECT_EQ(shownText(3), u"六");
    EXPECT_EQ(markedCell(), std::make_pair(std::size_t{3}, std::size_t{0}));
}

// The third letter is refused, - on the first page stays there, = turns to page 2, and 1 commits
// that page's first candidate, 待.
TEST_F(TypingWindow, QuickCodesTurnPagesOfCandidates) {
    start(U"待", {.style = characters::CodeStyle::Quick});
    EXPECT_EQ(form->caption(), u"速成打字練習 — Kestrova");
    EXPECT_EQ(form->styleName.caption(), u"速成");
    type(u"hiq");
    EXPECT_EQ(form->codeShown.caption(), u"竹戈 · H I") << "two letters at most";
    EXPECT_TRUE(form->candidateRow.caption().ends_with(u"的　（1/52）"));
    type(u"-");
    EXPECT_TRUE(form->candidateRow.caption().ends_with(u"（1/52）"));
    type(u"=");
    EXPECT_TRUE(form->candidateRow.caption().starts_with(u"1待　2"));
    EXPECT_TRUE(form->candidateRow.caption().ends_with(u"（2/52）"));
    type(u"1");
    EXPECT_EQ(form->run().characters()[0].judgement, Judgement::right);
}

TEST_F(TypingWindow, CangjieFiveCodesTheVersionsOwnWay) {
    // 曰 is ax in Cangjie 3, xa in Cangjie 5.
    start(U"曰曰", {.style = characters::CodeStyle::Cangjie5});
    EXPECT_EQ(form->styleName.caption(), u"倉頡第五代");
    type(u"ax ");
    EXPECT_EQ(form->message.caption(), u"沒有這個字碼");
    type(u"xa ");
    EXPECT_EQ(form->run().characters()[0].judgement, Judgement::right);
}

// Five minutes from the first letter, then the score with its deductions and where the pass
// mark fell.
TEST_F(TypingWindow, ClericalTestEndsAtFiveMinutesAndIsScored) {
    // 103 right commits two seconds apart come to 206 seconds, shown as 03:26; the wrong l makes
    // 104 commits, and 103 of 104 shows as 99%.
    start(std::u32string(130, U'日'), {.clericalTest = true});
    EXPECT_EQ(form->caption(), u"中文打字測試 — Kestrova");
    EXPECT_EQ(form->styleName.caption(), u"倉頡第三代　限時五分鐘");
    for (int i = 0; i < 103; ++i) {
        type(u"a ");
        runtime.advance(2000);
    }
    type(u"l ");
    EXPECT_EQ(bar(), u"03:26 30 99%");
    // 300'000 - 206'000 - 1 = 93'999 ms brings the test to one millisecond short of five minutes;
    // the next millisecond ends it.
    runtime.advance(5 * 60 * 1000 - 206'000 - 1);
    EXPECT_FALSE(form->ended());
    runtime.advance(1);
    ASSERT_TRUE(form->ended());
    const std::u16string& results = form->results.caption();
    // 103 right, less one for the wrong one: 102 in five minutes.
    EXPECT_TRUE(contains(results, u"扣錯後每分鐘20.4字（每錯一字，多扣一字）"));
    EXPECT_TRUE(contains(results, u"每分鐘20字：及格，及格線落在第100字「日」"));
    EXPECT_TRUE(contains(results, u"每分鐘30字：不及格"));
    EXPECT_TRUE(contains(results, u"打錯「日」（打了l「中」）"));
    type(u"a ");
    EXPECT_EQ(form->run().committedCount(), 104u) << "nothing is typed after the time";
}

// Ten minutes pass without ending the test because its clock starts only with the letter typed
// after them.
TEST_F(TypingWindow, TestTimeRunsFromTheFirstLetter) {
    start(U"日日", {.clericalTest = true});
    runtime.advance(10 * 60 * 1000);
    EXPECT_FALSE(form->ended()) << "no time runs before the first letter";
    type(u"a");
    runtime.advance(5 * 60 * 1000);
    EXPECT_TRUE(form->ended());
    EXPECT_TRUE(contains(form->results.caption(), u"扣錯後每分鐘0.0字"));
}

// Cancel keeps the run going; the pending code oan is not counted when OK ends it, and a second
// Esc over the results closes the window.
TEST_F(TypingWindow, EscAsksAndOkShowsTheResults) {
    start(U"我們");
    type(u"hqi ");
    runtime.answerNextBox({.ok = false, .whileOpen = {}});
    type(esc);
    ASSERT_EQ(runtime.boxesShown().size(), 1u);
    EXPECT_EQ(runtime.boxesShown()[0].title, u"你確定要離開嗎？");
    EXPECT_EQ(runtime.boxesShown()[0].owner, ui::Runtime::BoxOwner::window);
    EXPECT_FALSE(form->ended()) << "Cancel goes on";
    type(u"oan");
    runtime.answerNextBox({.ok = true, .whileOpen = {}});
    type(esc);
    ASSERT_TRUE(form->ended());
    EXPECT_TRUE(contains(form->results.caption(), u"對1字，錯0字"));
    EXPECT_FALSE(runtime.closed());
    type(esc);
    EXPECT_TRUE(runtime.closed());
}

// The five minutes run out while the box is open, so the results appear even though the box is
// cancelled, and the window stays open.
TEST_F(TypingWindow, TestEndingWhileTheBoxIsOpenShowsTheResults) {
    start(U"日日日", {.clericalTest = true});
    type(u"a ");
    runtime.answerNextBox({.ok = false, .whileOpen = [this] { runtime.advance(5 * 60 * 1000); }});
    type(esc);
    EXPECT_TRUE(form->ended());
    EXPECT_TRUE(form->results.visible());
    EXPECT_FALSE(runtime.closed());
}

} // namespace
