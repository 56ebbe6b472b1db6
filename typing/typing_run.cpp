/*
 * Keeps one run's state: the text's characters with their judgements, the code typed, its
 * candidates and page, and the counts and times. Letters change the code through setCode, which
 * looks up candidates again and returns to page 0. A commit judges the current character against
 * those candidates, then moves past uncoded characters and clears the code.
 */
#include "typing/typing_run.h"

#include <algorithm>

namespace typing {

namespace {

constexpr double msPerMinute = 60'000;
// Speed is shown once this much has run, so the first commit is not a wild figure.
constexpr std::int64_t shortestTimedMs = 1000;

bool contains(const std::vector<char32_t>& characters, char32_t character) {
    return std::find(characters.begin(), characters.end(), character) != characters.end();
}

} // namespace

TypingRun::TypingRun(std::u32string text, CodeStyle style) : style_(style) {
    characters_.reserve(text.size());
    for (const char32_t character : text) {
        TypedCharacter typed;
        typed.expected = character;
        // Characters with no code are judged skipped at once and never become current.
        typed.judgement = hasCode(character) ? Judgement::pending : Judgement::skipped;
        characters_.push_back(std::move(typed));
    }
    skipUntyped();
}

std::size_t TypingRun::pageCount() const {
    // Rounds up: 10 candidates make two pages.
    return (candidates_.size() + candidatesPerPage - 1) / candidatesPerPage;
}

bool TypingRun::typeLetter(char letter, std::int64_t nowMs) {
    if (finished() || letter < 'a' || letter > 'z' || code_.size() >= longestCode(style_))
        return false;
    // The clock starts at the first letter accepted, and the first commit's time runs from it too.
    if (!startMs_) {
        startMs_ = nowMs;
        lastCommitMs_ = nowMs;
    }
    setCode(code_ + letter);
    return true;
}

bool TypingRun::takeBackLetter() {
    if (code_.empty())
        return false;
    std::string shorter = code_;
    shorter.pop_back();
    setCode(std::move(shorter));
    return true;
}

CommitOutcome TypingRun::commit(std::size_t placeOnPage, std::int64_t nowMs) {
    if (finished() || code_.empty())
        return CommitOutcome::nothing;
    if (candidates_.empty()) {
        // A code with no candidates is counted against the character and cleared; the character
        // stays current.
        ++characters_[current_].codesRejected;
        setCode({});
        return CommitOutcome::noSuchCode;
    }
    if (placeOnPage >= candidatesPerPage)
        return CommitOutcome::nothing;
    // For example, place 2 on page 1 is candidate 11.
    const std::size_t index = page_ * candidatesPerPage + placeOnPage;
    if (index >= candidates_.size())
        return CommitOutcome::nothing;

    TypedCharacter& typed = characters_[current_];
    typed.committed = candidates_[index];
    typed.code = code_;
    typed.ms = nowMs - lastCommitMs_;
    lastCommitMs_ = nowMs;
    CommitOutcome outcome = CommitOutcome::right;
    if (typed.committed == typed.expected) {
        typed.judgement = Judgement::right;
        ++right_;
    } else {
        // Any page counts: the expected character among the code's candidates means the code was
        // right.
        const bool rightCode = contains(candidates_, typed.expected);
        typed.judgement = rightCode ? Judgement::wrongCandidate : Judgement::wrongCharacter;
        outcome = rightCode ? CommitOutcome::wrongCandidate : CommitOutcome::wrongCharacter;
        ++wrong_;
    }
    ++current_;
    // Moves past uncoded characters so that current is either a character to type or the end.
    skipUntyped();
    setCode({});
    return outcome;
}

bool TypingRun::nextPage() {
    if (page_ + 1 >= pageCount())
        return false;
    ++page_;
    return true;
}

bool TypingRun::previousPage() {
    if (page_ == 0)
        return false;
    --page_;
    return true;
}

std::int64_t TypingRun::elapsedMs(std::int64_t nowMs) const {
    if (!startMs_)
        return 0;
    // Once finished, the time stops at the last commit; a text with nothing to type never starts
    // and gives 0.
    return (finished() ? lastCommitMs_ : nowMs) - *startMs_;
}

double TypingRun::charactersPerMinute(std::int64_t nowMs) const {
    const std::int64_t elapsed = elapsedMs(nowMs);
    if (elapsed < shortestTimedMs)
        return 0;
    // For example, 50 commits in 120,000 ms give 25 a minute.
    return static_cast<double>(committedCount()) * msPerMinute / static_cast<double>(elapsed);
}

double TypingRun::accuracy() const {
    if (committedCount() == 0)
        return 1;
    return static_cast<double>(right_) / static_cast<double>(committedCount());
}

void TypingRun::skipUntyped() {
    while (current_ < characters_.size() && characters_[current_].judgement == Judgement::skipped)
        ++current_;
}

void TypingRun::setCode(std::string code) {
    code_ = std::move(code);
    candidates_ = code_.empty() ? std::vector<char32_t>{} : candidatesOf(code_, style_);
    page_ = 0;
}

} // namespace typing
