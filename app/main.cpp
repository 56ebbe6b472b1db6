// The program's entry: the command line first, then the drill's one window on the Qt runtime
// (or, asked for, the progress window or the characters drill's window), until the window
// closes.
#include "app/after_first_frame.h"
#include "app/character_drill_request.h"
#include "app/character_replay_reading.h"
#include "app/command_line.h"
#include "app/display_rule.h"
#include "app/form1.h"
#include "app/history_drill_recorder.h"
#include "app/history_export.h"
#include "app/history_location.h"
#include "app/progress_program.h"
#include "app/tell_user.h"
#include "ui/qt/form_widget.h"
#include "ui/qt/qt_runtime.h"

#include <QApplication>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Qt ends the process with an abort on a fatal error, such as a display it cannot connect to.
// The program reports none of its own errors, so it says the platform's reason in one line and
// ends with a failure status instead of a crash.
void endOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')),
                   stderr);
        return;
    }
    tellUser(message.simplified().toStdString());
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char* argv[]) {
    const command_line::Request request = command_line::read(
        {argv + std::min(argc, 1), argv + argc}, command_line::Offer::drillAndHistory);
    if (const auto& answer = request.answer) {
        std::fputs(answer->standardOutput.c_str(), stdout);
        std::fputs(answer->standardError.c_str(), stderr);
        return answer->exitStatus;
    }
    // The user's data folder, where the history lives, is named after the program.
    QCoreApplication::setApplicationName(
        QString::fromUtf8(command_line::programName.data(),
                          static_cast<qsizetype>(command_line::programName.size())));
    if (request.exportFile)
        return exportHistory(*request.exportFile);
    // Qt aborts when it cannot open its display; say plainly why instead.
    if (!display_rule::hasDisplayHere()) {
        tellUser("no display to open the window on (DISPLAY, WAYLAND_DISPLAY and "
                 "QT_QPA_PLATFORM name none)");
        return EXIT_FAILURE;
    }
    qInstallMessageHandler(endOnFatalMessage);
    qtui::prepareQtPlatform();
    QApplication application(argc, argv);
    if (request.progress)
        return runProgressWindow();
    qtui::QtRuntime runtime;
    // The history is opened once the first frame is on the screen; the form, destroyed first,
    // holds the recorder.
    history::HistoryRecorder recorder(historyFile(), tellUser);
    if (request.characters) {
        // The choice of the next character goes on from the answers of earlier drills.
        const std::vector<PastCharacterAnswer> past =
            readPastCharacterAnswersOfHistory(request.characters->cangjieVersion);
        HistoryCharacterDrillRecorder characterRecorder(recorder);
        CharacterDrillForm characterDrill(runtime,
                                          characterDrillSettings(*request.characters, past));
        characterDrill.setRecorder(characterRecorder);
        characterDrill.create();
        runtime.show(characterDrill);
        afterFirstFrame(*runtime.window(), [&recorder] { recorder.open(); });
        return QApplication::exec();
    }
    HistoryDrillRecorder drillRecorder(recorder);
    TForm1 Form1(runtime);
    Form1.setRecorder(drillRecorder);
    Form1.create();
    runtime.show(Form1);
    afterFirstFrame(*runtime.window(), [&recorder] { recorder.open(); });
    return QApplication::exec();
}
