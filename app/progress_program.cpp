#include "app/progress_program.h"

#include "app/history_location.h"
#include "history/progress_query.h"
#include "progress/progress_view.h"
#include "progress/qt/progress_window.h"

#include <QApplication>

#include <cstdio>
#include <string>

int runProgressWindow() {
    const std::filesystem::path file = historyFile();
    std::string whyNot;
    history::ProgressSummary summary;
    if (file.empty())
        std::fputs("kestrova: no data folder to read the history from\n", stderr);
    else
        summary = history::readProgress(file, &whyNot);
    if (!whyNot.empty())
        std::fprintf(stderr, "kestrova: the history in %s cannot be read: %s\n", file.c_str(),
                     whyNot.c_str());
    progress_qt::ProgressWindow window(
        progress::makeProgressView(summary, progress_qt::localTimeMs));
    window.show();
    return QApplication::exec();
}
