// The Windows program under Wine, its process killed in the middle of a drill, keeps every
// answer it judged before the kill. It runs on an X server of its own, played through real key
// events.

// GoogleTest first: Xlib's headers define None as a macro, which GoogleTest also uses as a name.
#include <gtest/gtest.h>

#include "history/history_recorder.h"
#include "tests/history/killed_drill.h"
#include "tests/history/windows_program.h"

namespace {

TEST(WindowsKilledDrill, TheHistoryHoldsEveryAnswerJudgedBeforeTheKill) {
    testing_support::WindowsProgram program;
    // Wine's start-up comes before the window's.
    drill_screen::DrillSession session(testing_support::WindowsProgram::launcher(),
                                       drill_screen::Desktop::x11, std::nullopt,
                                       std::chrono::seconds(60));
    testing_support::expectKilledDrillKeepsItsAnswers(session, program.dataFolder() /
                                                                   history::historyFileName);
}

} // namespace
