#pragma once

#include "history/progress_summary.h"

// The summary of the history in the user's data folder for the progress window, read once,
// read-only. A history that cannot be read is one line to the user, and the summary is empty; a
// damaged one is moved aside, and the line says where.
history::ProgressSummary readProgressOfHistory();
