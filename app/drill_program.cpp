#include "app/drill_program.h"

#include "app/character_drill_request.h"
#include "app/character_replay_reading.h"
#include "app/form1.h"
#include "app/history_drill_recorder.h"
#include "app/history_location.h"
#include "app/tell_user.h"

#include <vector>

int runDrillProgram(ui::Runtime& runtime, const WindowPlatform& platform,
                    const command_line::Request& request) {
    // The forms, destroyed first, hold the recorders.
    history::HistoryRecorder recorder(historyFile(), tellUser);
    const auto show = [&](ui::Form& form) {
        form.create();
        platform.show(form);
        platform.afterFirstFrame([&recorder] { recorder.open(); });
        return platform.runUntilClosed();
    };
    if (request.characters) {
        const std::vector<PastCharacterAnswer> past =
            readPastCharacterAnswersOfHistory(request.characters->cangjieVersion);
        HistoryCharacterDrillRecorder characterRecorder(recorder);
        CharacterDrillForm characterDrill(runtime,
                                          characterDrillSettings(*request.characters, past));
        characterDrill.setRecorder(characterRecorder);
        return show(characterDrill);
    }
    HistoryDrillRecorder drillRecorder(recorder);
    TForm1 Form1(runtime);
    Form1.setRecorder(drillRecorder);
    return show(Form1);
}
