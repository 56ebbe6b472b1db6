#pragma once

#include "history/database.h"
#include "history/progress_summary.h"

namespace history {

// Reads the shapes drill's answers into the summary, inside the caller's read transaction:
// each shape's answers and right answers by version with whether its last answer was right,
// the other letters typed for it, most frequent first, and the version answered last. ESC
// quits rather than answers and counts for none of them. The history must have the shapes'
// tables (firstShapesSchemaVersion).
void readShapeAnswers(Database& database, ProgressSummary& summary);

} // namespace history
