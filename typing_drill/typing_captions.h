#pragma once

#include "typing/typing_run.h"

#include <cstdint>
#include <string>

// The texts the typing window shows, made from the run.
namespace typing_drill {

// Said where the text holds no character with a code.
inline const std::u16string nothingToType = u"這段文字沒有要打的中文字，按ESC鍵離開";

// The code typed so far as its radicals and its letters, "日月 · A B"; empty for no code.
std::u16string codeText(const std::string& code);
// The page of candidates shown, "1日 2曰", with the page "（1/3）" where there are more; what
// a code that types nothing is told.
std::u16string candidateRowText(const typing::TypingRun& run);
// The judgement of a commit, naming the character to type where it was missed.
std::u16string judgementText(typing::CommitOutcome outcome, const typing::TypingRun& run);
// The bar's values: "01:05" since the first letter, characters a minute "34", right "96%".
std::u16string clockText(std::int64_t ms);
std::u16string speedText(const typing::TypingRun& run, std::int64_t nowMs);
std::u16string percentText(double share);
// Everything the window shows once the run is over.
std::u16string resultsText(const typing::TypingRun& run, std::int64_t nowMs, bool clericalTest);

// A number to one decimal, "34.5".
std::u16string oneDecimal(double value);

} // namespace typing_drill
