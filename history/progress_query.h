#pragma once

#include "history/progress_summary.h"

#include <filesystem>
#include <string>

namespace history {

// Reads what the progress window shows from the history file, in one read transaction. The file
// is opened read-only: it is never written nor created, and no history of an older version is
// migrated (it is read as it is). A missing file gives an empty summary; so does a file that
// cannot be read, and then toTell, when given, holds the one line to tell: why it cannot be read,
// or, for a damaged file, which is moved aside (damaged_history.h), where its answers now are.
//
// Letters: every answer counts but ESC, which quits rather than answers; the median response is
// over the answers typed (not those whose power ran out), the mean of the two middle ones when
// their count is even, rounded down. Confusions: answers typed as another letter of the drill
// (either case), most frequent first, then in letter order. Characters: each character's answers
// and right answers by version; code slips: each wrong character typed after the same right
// letters of a character, most frequent first. A history from before the characters drill has
// none. Shapes: as shape_answers.h reads them; a history from before the shapes drill has none.
ProgressSummary readProgress(const std::filesystem::path& file, std::string* toTell = nullptr);

} // namespace history
