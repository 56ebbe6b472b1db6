// Countdown pace: the real window on the Qt runtime (offscreen platform) runs unanswered questions
// at the slowest and at the fastest pace; each question's length is compared with 98 ticks of
// its interval.
#include "app/history_drill_recorder.h"
#include "app/tell_user.h"
#include "bench/countdown_pace.h"
#include "drill/form1.h"
#include "tools/temporary_folder/temporary_folder.h"
#include "ui/qt/qt_runtime.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int questions = bench::questionsFromArguments(argc, argv);
    QApplication application(argc, argv);
    qtui::QtRuntime runtime;
    // Every question runs out and is recorded, as in the program, into a new history.
    scratch::TemporaryFolder dataFolder;
    history::HistoryRecorder recorder(dataFolder / history::historyFileName, tellUser);
    HistoryDrillRecorder drillRecorder(recorder);
    TForm1 form(runtime);
    form.setRecorder(drillRecorder);
    bench::CountdownPace pace(form, questions, [] { QCoreApplication::quit(); });

    form.create();
    runtime.show(form);
    recorder.open();
    QTimer::singleShot(pace.timeoutMilliseconds(), &application, &QCoreApplication::quit);
    QApplication::exec();
    pace.report("");
    return EXIT_SUCCESS;
}
