#pragma once

#include "typing/code_table.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace typing {

// How a character of the text stands.
enum class Judgement {
    pending,
    right,
    // Another character, from a code the character does not have.
    wrongCharacter,
    // Another candidate of a code the character has: the code was right, the choice was not.
    wrongCandidate,
    // No code in the table (Latin letters, digits, punctuation, a line break): shown, not typed.
    skipped,
};

// One character of the text and how it was typed.
struct TypedCharacter {
    char32_t expected = 0;
    Judgement judgement = Judgement::pending;
    char32_t committed = 0;
    // The code it was committed with.
    std::string code;
    // From the previous commit (for the first character, from its first letter) to its own.
    std::int64_t ms = 0;
    // Codes typed for it that type nothing, each cleared by the commit.
    int codesRejected = 0;
};

// What a commit did.
enum class CommitOutcome { right, wrongCharacter, wrongCandidate, noSuchCode, nothing };

// Candidates offered on one page of the candidate row, chosen by 1 to 9.
inline constexpr std::size_t candidatesPerPage = 9;

// A run of typing a text: the character to type next, the code typed so far, the candidates
// it offers, and each character committed, judged against the text. A committed character stays
// as it was judged; the run goes on with the next. The time runs from the first letter typed to
// the last character committed, in milliseconds the caller gives.
class TypingRun {
public:
    TypingRun(std::u32string text, CodeStyle style);

    CodeStyle style() const { return style_; }
    const std::vector<TypedCharacter>& characters() const { return characters_; }
    // The position of the character to type; characters().size() once all are done.
    std::size_t current() const { return current_; }
    bool finished() const { return current_ == characters_.size(); }

    const std::string& code() const { return code_; }
    // The candidates of the code typed so far, all pages, and the page shown.
    const std::vector<char32_t>& candidates() const { return candidates_; }
    std::size_t page() const { return page_; }
    std::size_t pageCount() const;

    // A letter of the code: false (nothing changes) once the run is over or the code has as
    // many letters as the style's longest.
    bool typeLetter(char letter, std::int64_t nowMs);
    // Backspace: takes back the last letter; false where no letter was typed.
    bool takeBackLetter();
    // Space (the first candidate of the page shown) or 1 to 9: commits the candidate at that
    // place of the page. A code that types nothing is cleared as noSuchCode; a place with no
    // candidate, or no code typed, does nothing.
    CommitOutcome commit(std::size_t placeOnPage, std::int64_t nowMs);
    // The next and the previous page of candidates; false where there is none.
    bool nextPage();
    bool previousPage();

    bool started() const { return startMs_.has_value(); }
    // From the first letter to now, or to the last commit once the run is over.
    std::int64_t elapsedMs(std::int64_t nowMs) const;
    std::size_t committedCount() const { return right_ + wrong_; }
    std::size_t rightCount() const { return right_; }
    std::size_t wrongCount() const { return wrong_; }
    // Characters committed a minute so far, right and wrong alike; 0 before a second has run.
    double charactersPerMinute(std::int64_t nowMs) const;
    // Right characters among those committed, 0 to 1; 1 before any.
    double accuracy() const;

private:
    void skipUntyped();
    void setCode(std::string code);

    CodeStyle style_;
    std::vector<TypedCharacter> characters_;
    std::size_t current_ = 0;
    std::string code_;
    std::vector<char32_t> candidates_;
    std::size_t page_ = 0;
    std::optional<std::int64_t> startMs_;
    std::int64_t lastCommitMs_ = 0;
    std::size_t right_ = 0;
    std::size_t wrong_ = 0;
};

} // namespace typing
