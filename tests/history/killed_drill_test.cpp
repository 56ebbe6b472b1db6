// The real program, killed with SIGKILL in the middle of a drill, keeps every answer it judged
// before the kill. It runs on an X server of its own, played through real key events.

// GoogleTest first: Xlib's headers define None as a macro, which GoogleTest also uses as a name.
#include <gtest/gtest.h>

#include "history/history_recorder.h"
#include "tests/history/killed_drill.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <cstdlib>

namespace {

TEST(KilledDrill, TheHistoryHoldsEveryAnswerJudgedBeforeTheKill) {
    scratch::TemporaryFolder dataFolder;
    setenv("XDG_DATA_HOME", dataFolder.path().c_str(), 1);
    drill_screen::DrillSession session(KESTROVA_PROGRAM);
    testing_support::expectKilledDrillKeepsItsAnswers(session, dataFolder / "kestrova" /
                                                                   history::historyFileName);
}

} // namespace
