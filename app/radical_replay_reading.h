#pragma once

#include "history/radical_replay.h"

#include <vector>

// The past answers of the radical drill in the user's history, in the order answered, for the
// practice to replay; read once, read-only. A history that cannot be read is one line to the
// user, and there are none; a damaged one is moved aside, as the line says.
std::vector<history::PastRadicalAnswer> readPastRadicalAnswersOfHistory();
