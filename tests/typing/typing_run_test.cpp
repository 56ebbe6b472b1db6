/*
 * Drives TypingRun through short texts and checks what each letter, take-back, page turn and
 * commit returns, how each character is judged, and the counts, accuracy, times and speed it
 * derives; the last test passes the judged characters to slowestCharacters and missedCharacters.
 * Each test threads one clock through typeCode, so every letter lands a millisecond after the one
 * before and the timing expectations include those milliseconds.
 */
#include "typing/run_summary.h"
#include "typing/typing_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using typing::CodeStyle;
using typing::CommitOutcome;
using typing::Judgement;
using typing::TypingRun;

// Types a code's letters at a time, each a millisecond after the last.
void typeCode(TypingRun& run, std::string_view letters, std::int64_t& now) {
    // ASSERT_TRUE here leaves only this helper: a refused letter fails the test, but the test body
    // goes on.
    for (const char letter : letters)
        ASSERT_TRUE(run.typeLetter(letter, now++)) << letter;
}

// Trace: a at place 0 gives 日, right; a at place 0 again gives 日 where 曰 is due, a wrong candidate
// since a is one of 曰's codes; l at place 1 gives 丨 for 我, a wrong character; l at place 0 gives
// 中. Two right of four gives 0.5.
TEST(TypingRun, JudgesEachCommitAgainstTheText) {
    // 日 a; 曰 a (second) and ax; 我 hqi; 中 l.
    TypingRun run(U"日曰我中", CodeStyle::Cangjie3);
    std::int64_t now = 1000;
    typeCode(run, "a", now);
    EXPECT_EQ(run.candidates(), (std::vector<char32_t>{U'日', U'曰'}));
    EXPECT_EQ(run.commit(0, now), CommitOutcome::right);
    // The right code, the wrong candidate.
    typeCode(run, "a", now);
    EXPECT_EQ(run.commit(0, now), CommitOutcome::wrongCandidate);
    // A code the character does not have.
    typeCode(run, "l", now);
    EXPECT_EQ(run.commit(1, now), CommitOutcome::wrongCharacter);
    typeCode(run, "l", now);
    EXPECT_EQ(run.commit(0, now), CommitOutcome::right);

    EXPECT_TRUE(run.finished());
    const auto& typed = run.characters();
    EXPECT_EQ(typed[0].judgement, Judgement::right);
    EXPECT_EQ(typed[1].judgement, Judgement::wrongCandidate);
    EXPECT_EQ(typed[1].committed, U'日');
    EXPECT_EQ(typed[2].judgement, Judgement::wrongCharacter);
    EXPECT_EQ(typed[2].committed, U'丨');
    EXPECT_EQ(typed[2].code, "l");
    EXPECT_EQ(run.rightCount(), 2u);
    EXPECT_EQ(run.wrongCount(), 2u);
    EXPECT_DOUBLE_EQ(run.accuracy(), 0.5);
    // Nothing more is taken once the text is done.
    EXPECT_FALSE(run.typeLetter('a', now));
    EXPECT_EQ(run.commit(0, now), CommitOutcome::nothing);
}

// 明 is reached from abc cut back to ab, so the candidates must follow the shortened code; the
// fourth take-back finds the code empty.
TEST(TypingRun, BackspaceTakesBackOneLetterAndTheCandidatesFollow) {
    TypingRun run(U"明", CodeStyle::Cangjie3);
    std::int64_t now = 0;
    typeCode(run, "abc", now);
    EXPECT_TRUE(run.takeBackLetter());
    EXPECT_EQ(run.code(), "ab");
    EXPECT_EQ(run.candidates().front(), U'明');
    EXPECT_TRUE(run.takeBackLetter());
    EXPECT_TRUE(run.takeBackLetter());
    EXPECT_FALSE(run.takeBackLetter()) << "no letter is left";
    EXPECT_TRUE(run.candidates().empty());
    EXPECT_EQ(run.commit(0, now), CommitOutcome::nothing) << "space with no code";
    typeCode(run, "ab", now);
    EXPECT_EQ(run.commit(0, now), CommitOutcome::right);
}

// The code is emptied, the position holds and the rejection is counted on the waiting character,
// which is not committed.
TEST(TypingRun, CodeThatTypesNothingIsClearedAndTheCharacterWaits) {
    TypingRun run(U"我", CodeStyle::Cangjie3);
    std::int64_t now = 0;
    typeCode(run, "zzzz", now);
    EXPECT_EQ(run.commit(0, now), CommitOutcome::noSuchCode);
    EXPECT_EQ(run.code(), "");
    EXPECT_EQ(run.current(), 0u);
    EXPECT_EQ(run.characters()[0].codesRejected, 1);
    EXPECT_EQ(run.committedCount(), 0u);
}

// The place given to commit is zero-based: 6 picks the seventh candidate.
TEST(TypingRun, KeepsCodesToTheStylesLength) {
    TypingRun cangjie(U"頡", CodeStyle::Cangjie3);
    TypingRun quick(U"頡", CodeStyle::Quick);
    std::int64_t now = 0;
    typeCode(cangjie, "grmbc", now);
    EXPECT_FALSE(cangjie.typeLetter('a', now));
    typeCode(quick, "gc", now);
    EXPECT_FALSE(quick.typeLetter('a', now));
    EXPECT_FALSE(quick.typeLetter('A', now)) << "only the letters a to z";
    EXPECT_EQ(quick.commit(6, now), CommitOutcome::right) << "頡 is gc's seventh candidate";
}

// 460 candidates at nine a page make 52 pages, since 51 hold only 459. After the page turn places
// count from the start of page 1, so 待, tenth overall, is place 0 there.
TEST(TypingRun, ChoosesFromThePagesOfCandidates) {
    // hi is a Quick code of 460 characters; 的 is ninth, 待 tenth.
    TypingRun run(U"的待", CodeStyle::Quick);
    std::int64_t now = 0;
    typeCode(run, "hi", now);
    EXPECT_EQ(run.pageCount(), 52u);
    EXPECT_FALSE(run.previousPage());
    EXPECT_EQ(run.commit(8, now), CommitOutcome::right);
    typeCode(run, "hi", now);
    EXPECT_TRUE(run.nextPage());
    EXPECT_EQ(run.page(), 1u);
    // The code survives this refused commit, so the next commit still uses it.
    EXPECT_EQ(run.commit(9, now), CommitOutcome::nothing) << "a page has nine places";
    EXPECT_EQ(run.commit(0, now), CommitOutcome::right);
}

TEST(TypingRun, SkipsWhatHasNoCodeAndShowsItAsSkipped) {
    TypingRun run(U"「Cangjie 3」是\n倉頡。", CodeStyle::Cangjie3);
    const auto& typed = run.characters();
    const std::size_t first = std::u32string_view(U"「Cangjie 3」").size();
    EXPECT_EQ(run.current(), first) << "the opening Latin and punctuation are skipped";
    for (std::size_t i = 0; i < first; ++i)
        EXPECT_EQ(typed[i].judgement, Judgement::skipped);
    std::int64_t now = 0;
    typeCode(run, "amyo", now);
    EXPECT_EQ(run.commit(0, now), CommitOutcome::right);
    EXPECT_EQ(run.current(), first + 2) << "over the line break";
    typeCode(run, "oiar", now);
    run.commit(0, now);
    typeCode(run, "grmbc", now);
    run.commit(0, now);
    EXPECT_TRUE(run.finished()) << "the closing 。 is skipped too";
    EXPECT_EQ(run.committedCount(), 3u);
}

// A character's time runs from the commit before it, the first's from its first letter: 10'400 -
// 10'000 = 400, and 12'400 - 10'400 = 2000 even though that letter came at 11'000.
TEST(TypingRun, TimesEachCharacterFromTheFirstLetter) {
    TypingRun run(U"日中日", CodeStyle::Cangjie3);
    EXPECT_EQ(run.elapsedMs(5000), 0) << "the time starts with the first letter";
    run.typeLetter('a', 10'000);
    run.commit(0, 10'400);
    run.typeLetter('l', 11'000);
    run.commit(0, 12'400);
    EXPECT_EQ(run.characters()[0].ms, 400);
    EXPECT_EQ(run.characters()[1].ms, 2000);
    EXPECT_EQ(run.elapsedMs(13'000), 3000);
    // Two characters in three seconds: 40 a minute.
    EXPECT_DOUBLE_EQ(run.charactersPerMinute(13'000), 40);
    run.typeLetter('a', 14'000);
    run.commit(0, 14'600);
    EXPECT_EQ(run.elapsedMs(99'000), 4600) << "the time stops with the last character";
}

// At a millisecond a letter, the first three commits land at 101, 1002 and 3003, so 日 takes 101
// and then 3003 - 1002 = 2001. 我, committed wrong both times, is not among the slowest.
TEST(RunSummary, ListsTheSlowestAndTheMissedCharactersOnce) {
    TypingRun run(U"日中日我中我", CodeStyle::Cangjie3);
    std::int64_t now = 0;
    const auto commit = [&](std::string_view code, std::int64_t after, std::size_t place = 0) {
        typeCode(run, code, now);
        now += after;
        run.commit(place, now);
    };
    commit("a", 100);
    commit("l", 900);
    commit("a", 2000);
    commit("hqi", 50, 1); // 牫 for 我
    commit("l", 10);
    commit("hqi", 50, 2); // 𥫻 for 我 again
    const auto slowest = typing::slowestCharacters(run.characters(), 5);
    ASSERT_EQ(slowest.size(), 2u);
    EXPECT_EQ(slowest[0].character, U'日');
    EXPECT_EQ(slowest[0].ms, 2001) << "日 at its slowest";
    EXPECT_EQ(slowest[1].character, U'中');
    EXPECT_EQ(typing::slowestCharacters(run.characters(), 1).size(), 1u);
    const auto missed = typing::missedCharacters(run.characters(), 5);
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed[0].character, U'我');
    EXPECT_EQ(missed[0].committed, U'牫') << "at its first miss";
    EXPECT_EQ(missed[0].codeTyped, "hqi");
}

} // namespace
