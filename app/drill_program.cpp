#include "app/drill_program.h"

#include "app/character_drill_request.h"
#include "app/character_replay_reading.h"
#include "app/history_drill_recorder.h"
#include "app/history_location.h"
#include "app/radical_practice.h"
#include "app/radical_replay_reading.h"
#include "app/shape_replay_reading.h"
#include "app/tell_user.h"
#include "app/typing_text_reading.h"
#include "drill/form1.h"
#include "shape_drill/shape_drill_form.h"
#include "typing_drill/typing_form.h"

#include <cstdlib>

#include <functional>

int runDrillProgram(ui::Runtime& runtime, const WindowPlatform& platform,
                    const command_line::Request& request) {
    // The forms, destroyed first, hold the recorders.
    history::HistoryRecorder recorder(historyFile(), tellUser);
    const auto show = [&](ui::Form& form, const std::function<void()>& afterFirstFrame) {
        form.create();
        platform.show(form);
        platform.afterFirstFrame([&recorder, afterFirstFrame] {
            recorder.open();
            if (afterFirstFrame)
                afterFirstFrame();
        });
        return platform.runUntilClosed();
    };
    if (request.typing) {
        auto text =
            typingTextOf(*request.typing, static_cast<std::uint64_t>(runtime.monotonicNow()));
        if (!text)
            return EXIT_FAILURE;
        TypingForm typing(runtime, std::move(*text), typingSettings(*request.typing));
        return show(typing, nullptr);
    }
    if (request.characters) {
        HistoryCharacterDrillRecorder characterRecorder(recorder);
        const CharacterDrillSettings settings = characterDrillSettings(*request.characters);
        CharacterDrillForm characterDrill(runtime, settings);
        characterDrill.setRecorder(characterRecorder);
        // The choice of the next character goes on from the answers of earlier drills of the
        // same style, read before the first question.
        return show(characterDrill,
                    [&characterDrill, style = characters::recordedNumberOf(settings.style)] {
                        characterDrill.replayPastAnswers(readPastCharacterAnswersOfHistory(style));
                    });
    }
    if (request.shapes) {
        HistoryShapeDrillRecorder shapeRecorder(recorder);
        const int version = request.shapes->cangjieVersion;
        ShapeDrillForm shapeDrill(runtime,
                                  {.cangjieVersion = version,
                                   .seed = static_cast<std::uint64_t>(runtime.monotonicNow())});
        shapeDrill.setRecorder(shapeRecorder);
        // The groups open and the choice of shapes come from the history, read before the
        // first question.
        return show(shapeDrill, [&shapeDrill, &runtime, version] {
            const ShapeDrillHistory read = readShapeDrillHistory(version);
            shapeDrill.replayHistory(read.knownRadicals, read.shapeAnswers,
                                     runtime.localDateTime());
        });
    }
    HistoryDrillRecorder drillRecorder(recorder, request.practice ? history::DrillKind::practice
                                                                  : history::DrillKind::plain);
    if (request.practice) {
        RadicalPractice practice(drillRecorder, static_cast<std::uint64_t>(runtime.monotonicNow()));
        practice.pin(request.practice->focus);
        TForm1 Form1(runtime);
        Form1.setRecorder(practice);
        Form1.setLetterChooser(practice);
        // As the characters drill's: the whole history replayed before the first question.
        return show(Form1, [&practice, &runtime] {
            practice.replay(readPastRadicalAnswersOfHistory(), runtime.localDateTime());
        });
    }
    TForm1 Form1(runtime);
    Form1.setRecorder(drillRecorder);
    return show(Form1, nullptr);
}
