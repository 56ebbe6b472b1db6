#pragma once

#include "history/character_replay.h"

#include <vector>

// The past character answers of one Cangjie version in the user's history, in the order
// answered, for the choice of the next character; read once, read-only. A history that cannot
// be read is one line to the user, and there are none; a damaged one is moved aside, as the
// line says.
std::vector<PastCharacterAnswer> readPastCharacterAnswersOfHistory(int cangjieVersion);
