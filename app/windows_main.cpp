// The program's entry on Windows: the command line first, then the drill's one window on the
// Win32 runtime (or the progress window, for --progress, or the characters drill's window, for
// --characters), until the window closes; the drill is kept in the history. Or the reference
// card written to a file (--card).
#include "app/card_file.h"
#include "app/card_png.h"
#include "app/command_line.h"
#include "app/drill_program.h"
#include "app/history_export.h"
#include "app/progress_program.h"
#include "app/windows_console.h"
#include "ui/win32/win32_runtime.h"

#include <windows.h>

#include <functional>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const command_line::Request request =
        command_line::read(commandLineArguments(), command_line::Offer::drillAndHistory);
    if (const auto& answer = request.answer) {
        writeStandardOutput(answer->standardOutput);
        writeStandardError(answer->standardError);
        return answer->exitStatus;
    }
    if (request.card)
        return writeCardFile(request.card->file, request.card->cangjieVersion, runtimeCardPng);
    if (request.exportFile)
        return exportHistory(*request.exportFile, request.historyFile);
    if (request.progress)
        return runProgressWindow();
    win32ui::Win32Runtime runtime;
    return runDrillProgram(runtime,
                           {.show = [&runtime](ui::Form& form) { runtime.show(form); },
                            .afterFirstFrame =
                                [&runtime](std::function<void()> action) {
                                    runtime.afterFirstFrame(std::move(action));
                                },
                            .runUntilClosed = [&runtime] { return runtime.run(); }},
                           request);
}
