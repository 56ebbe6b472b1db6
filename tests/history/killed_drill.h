#pragma once

#include "tools/drill_screen/drill_session.h"

#include <filesystem>

namespace testing_support {

// Plays the drill in the session to three judged answers (right, wrong, right), kills the
// program with SIGKILL, and checks that the history file holds those three answers and the
// drill's row with their score.
void expectKilledDrillKeepsItsAnswers(drill_screen::DrillSession& session,
                                      const std::filesystem::path& historyFile);

} // namespace testing_support
