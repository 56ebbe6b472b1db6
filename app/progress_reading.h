#pragma once

#include "history/progress_summary.h"
#include "progress/radical_practice_part.h"

// The summary of the history in the user's data folder for the progress window, read once,
// read-only. A history that cannot be read is one line to the user, and the summary is empty; a
// damaged one is moved aside, and the line says where.
history::ProgressSummary readProgressOfHistory();

// The practice's estimate of every radical, its trend and the focus, from the radical drill's
// answers in the same history, read after the summary (so a history it found damaged and moved
// aside gives none).
progress::RadicalPracticePart readRadicalPracticeOfHistory();
