/*
 * Builds the UTF-16 captions the typing window shows from a typing run: the spelled code, the page
 * of candidates, the judgement of the last commit, the bar's clock, speed and share right, and the
 * full results text once the run is over. Each function reads the run only through its accessors
 * and returns a new string, so the window may call them in any order and as often as it redraws.
 * The helpers in the anonymous namespace quote characters, turn milliseconds into seconds, and
 * append a character's codes together with their head and body parts where the parts table knows
 * them.
 */
#include "typing_drill/typing_captions.h"

#include "base/decimal_text.h"
#include "base/unicode_text.h"
#include "character_drill/code_explanation.h"
#include "characters/code_parts.h"
#include "typing/clerical_test.h"
#include "typing/run_summary.h"

#include <cmath>

namespace typing_drill {

namespace {

using typing::CommitOutcome;

// How many characters the results list of each kind.
constexpr std::size_t slowestListed = 5;
constexpr std::size_t missedListed = 6;

const std::u16string noSuchCode = u"沒有這個字碼";
const std::u16string rightText = u"對";
const std::u16string wrongCharacterText = u"錯字：應打";
const std::u16string wrongCandidateText = u"字碼對了，選錯了字：應打";
const std::u16string closeInstruction = u"按ESC鍵或Enter鍵離開";

// Widens each byte to one UTF-16 unit on its own, which matches the text only when it is ASCII, as
// code letters are.
std::u16string ascii(std::string_view text) {
    return {text.begin(), text.end()};
}

std::u16string quoted(char32_t character) {
    std::u16string text(1, u'「');
    text += utf16Of(character);
    text += u'」';
    return text;
}

// Milliseconds become seconds with one decimal and the unit: 1250 ms is 1.25, which oneDecimal
// turns into 13 tenths and prints as 1.3.
std::u16string seconds(std::int64_t ms) {
    return oneDecimal(static_cast<double>(ms) / 1000) + secondsUnit;
}

// "（言 yr＋射 hhi）"
std::u16string partsText(const characters::CodeParts& parts) {
    std::u16string text(1, u'（');
    text += utf16Of(parts.head.character);
    text += u' ';
    text += ascii(parts.head.letters);
    text += u'＋';
    text += utf16Of(parts.body.character);
    text += u' ';
    text += ascii(parts.body.letters);
    text += u'）';
    return text;
}

// The character's codes in the style; for a Cangjie code its parts where they are known:
// "yhhi（言 yr＋射 hhi）".
std::u16string codesAndParts(char32_t character, characters::CodeStyle style) {
    std::u16string text;
    // Several codes are joined by a full-width slash, and each code gets the parts found for that
    // code, since partsOf is asked with it.
    for (const std::string& code : typing::codesOf(character, style)) {
        if (!text.empty())
            text += u"／";
        text += ascii(code);
        const characters::CharacterEntry* entry = characters::findCharacter(character);
        // Quick codes carry no parts, and a character missing from the table has nothing to look
        // up; in both cases the code itself stays listed.
        if (!entry || style == characters::CodeStyle::Quick)
            continue;
        // Every style other than Cangjie 5 is looked up as Cangjie 3; Quick has already left the
        // loop above.
        const auto version = style == characters::CodeStyle::Cangjie5
                                 ? characters::CangjieVersion::Five
                                 : characters::CangjieVersion::Three;
        if (const auto parts = characters::partsOf(*entry, version, code))
            text += partsText(*parts);
    }
    return text;
}

std::u16string markLine(int mark, bool passed, const std::optional<typing::PassMarkReached>& at,
                        const std::vector<typing::TypedCharacter>& typed) {
    // One pass-mark line; where the score records where the mark was reached, the line adds that
    // ordinal and the expected character at the recorded position in typed.
    std::u16string line = u"每分鐘" + decimalText(mark) + u"字：";
    if (!passed)
        return line + u"不及格";
    line += u"及格";
    if (at)
        line += u"，及格線落在第" + decimalText(static_cast<std::int64_t>(at->ordinal)) + u"字" +
                quoted(typed[at->position].expected);
    return line;
}

} // namespace

std::u16string oneDecimal(double value) {
    // Rounds to whole tenths first so the two printed parts always agree: 34.56 gives 346 tenths,
    // printed as 34 and 6.
    const std::int64_t tenths = std::llround(value * 10);
    return decimalText(tenths / 10) + u"." + decimalText(tenths % 10);
}

std::u16string codeText(const std::string& code) {
    return code.empty() ? u"" : character_drill::spelledCode(code);
}

std::u16string candidateRowText(const typing::TypingRun& run) {
    // With no letters typed the row stays blank rather than saying the code does not exist.
    if (run.code().empty())
        return {};
    const auto& candidates = run.candidates();
    if (candidates.empty())
        return noSuchCode;
    std::u16string text;
    // A page starts at page × candidatesPerPage and the last page may be short, so the loop stops
    // at the list's end; places count from 1 on every page, matching the digit keys.
    const std::size_t first = run.page() * typing::candidatesPerPage;
    for (std::size_t place = 0; place < typing::candidatesPerPage; ++place) {
        if (first + place >= candidates.size())
            break;
        if (!text.empty())
            text += u"　";
        text +=
            decimalText(static_cast<std::int64_t>(place + 1)) + utf16Of(candidates[first + place]);
    }
    // The page marker appears only with more than one page; page() counts from 0, so the first of
    // three pages shows (1/3).
    if (run.pageCount() > 1)
        text += u"　（" + decimalText(static_cast<std::int64_t>(run.page() + 1)) + u"/" +
                decimalText(static_cast<std::int64_t>(run.pageCount())) + u"）";
    return text;
}

std::u16string judgementText(CommitOutcome outcome, const typing::TypingRun& run) {
    if (outcome == CommitOutcome::noSuchCode)
        return noSuchCode;
    // A commit that did nothing, or any outcome before a character has been committed, has no
    // judgement to show.
    if (outcome == CommitOutcome::nothing || run.committedCount() == 0)
        return {};
    // The character just committed: the last one judged before the current.
    const auto& typed = run.characters();
    std::size_t position = run.current();
    // Steps back from the current position past skipped characters; this relies on committedCount
    // being above 0, so a judged character lies behind.
    while (typed[--position].judgement == typing::Judgement::skipped) {
    }
    const char32_t expected = typed[position].expected;
    switch (outcome) {
    case CommitOutcome::right:
        return rightText;
    case CommitOutcome::wrongCharacter:
        return wrongCharacterText + quoted(expected) + u" " + codesAndParts(expected, run.style());
    case CommitOutcome::wrongCandidate:
        return wrongCandidateText + quoted(expected);
    // Both outcomes are handled above; they are listed so the switch names every outcome.
    case CommitOutcome::noSuchCode:
    case CommitOutcome::nothing:
        break;
    }
    return {};
}

std::u16string clockText(std::int64_t ms) {
    const std::int64_t seconds = ms / 1000;
    // Whole seconds only, the fraction dropped: 65400 ms gives 65 s, shown as 01:05.
    return atLeastTwoDigits(seconds / 60) + u":" + atLeastTwoDigits(seconds % 60);
}

std::u16string speedText(const typing::TypingRun& run, std::int64_t nowMs) {
    return decimalText(std::llround(run.charactersPerMinute(nowMs)));
}

std::u16string percentText(double share) {
    // share is a fraction of 1: 0.96 gives 96%.
    return decimalText(std::llround(share * 100)) + u"%";
}

std::u16string resultsText(const typing::TypingRun& run, std::int64_t nowMs, bool clericalTest) {
    const auto& typed = run.characters();
    std::u16string text = u"速度：每分鐘" + oneDecimal(run.charactersPerMinute(nowMs)) + u"字\n";
    text += u"準確：" + percentText(run.accuracy()) + u"（對" +
            decimalText(static_cast<std::int64_t>(run.rightCount())) + u"字，錯" +
            decimalText(static_cast<std::int64_t>(run.wrongCount())) + u"字）\n";
    text += u"時間：" + clockText(run.elapsedMs(nowMs)) + u"\n";
    if (clericalTest) {
        // Only a clerical test adds the net speed and the two pass-mark lines.
        const typing::TestScore score = typing::scoreTest(typed);
        text += u"扣錯後每分鐘" + oneDecimal(score.netCharactersPerMinute) +
                u"字（每錯一字，多扣一字）\n";
        text +=
            markLine(typing::clericalPassMark, score.passedClerical, score.clericalMarkAt, typed) +
            u"\n";
        text += markLine(typing::secretarialPassMark, score.passedSecretarial,
                         score.secretarialMarkAt, typed) +
                u"\n";
    }
    // The slowest list gets its heading only when it has entries; each missed line names its own
    // character, so that list needs none.
    const auto slowest = typing::slowestCharacters(typed, slowestListed);
    if (!slowest.empty()) {
        text += u"最慢：";
        for (const auto& character : slowest)
            text += quoted(character.character) + ascii(character.codeTyped) + u" " +
                    seconds(character.ms) + u"　";
        text += u"\n";
    }
    for (const auto& character : typing::missedCharacters(typed, missedListed))
        text += u"打錯" + quoted(character.character) + u"（打了" + ascii(character.codeTyped) +
                quoted(character.committed) + u"）應打 " +
                codesAndParts(character.character, run.style()) + u"\n";
    // The closing instruction always ends the results, whatever lines came before it.
    return text + closeInstruction;
}

} // namespace typing_drill
