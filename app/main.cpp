// The program's entry: the command line first, then the drill's one window on the Qt runtime
// (or, asked for, the progress window or the characters drill's window), until the window
// closes; or the reference card written to a file.
#include "app/after_first_frame.h"
#include "app/card_file.h"
#include "app/card_png.h"
#include "app/command_line.h"
#include "app/display_rule.h"
#include "app/drill_program.h"
#include "app/history_export.h"
#include "app/progress_program.h"
#include "app/qt_fatal_message.h"
#include "app/tell_user.h"
#include "ui/qt/form_widget.h"
#include "ui/qt/qt_runtime.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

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
    if (request.card) {
        // The card opens no window: a PNG is painted offscreen, with or without a display.
        return writeCardFile(request.card->file, request.card->cangjieVersion,
                             [&](const progress::Card& card) {
                                 qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
                                 endOnQtFatalMessagesSayingNoOther();
                                 const QGuiApplication application(argc, argv);
                                 return runtimeCardPng(card);
                             });
    }
    if (request.exportFile)
        return exportHistory(*request.exportFile, request.historyFile);
    // Qt aborts when it cannot open its display; say plainly why instead.
    if (!display_rule::hasDisplayHere()) {
        tellUser("no display to open the window on (DISPLAY, WAYLAND_DISPLAY and "
                 "QT_QPA_PLATFORM name none)");
        return EXIT_FAILURE;
    }
    endOnQtFatalMessages();
    qtui::prepareQtPlatform();
    QApplication application(argc, argv);
    if (request.progress)
        return runProgressWindow();
    qtui::QtRuntime runtime;
    return runDrillProgram(runtime,
                           {.show = [&runtime](ui::Form& form) { runtime.show(form); },
                            .afterFirstFrame =
                                [&runtime](std::function<void()> action) {
                                    afterFirstFrame(*runtime.window(), std::move(action));
                                },
                            .runUntilClosed = [] { return QApplication::exec(); }},
                           request);
}
