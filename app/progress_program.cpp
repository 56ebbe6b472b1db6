#include "app/progress_program.h"

#include "app/history_location.h"
#include "app/tell_user.h"
#include "history/progress_query.h"
#include "progress/progress_view.h"
#include "progress/qt/progress_window.h"

#include <QApplication>

#include <string>

int runProgressWindow() {
    const std::filesystem::path file = historyFile();
    std::string whyNot;
    history::ProgressSummary summary;
    if (file.empty())
        tellUser("no data folder to read the history from");
    else
        summary = history::readProgress(file, &whyNot);
    if (!whyNot.empty())
        tellUser("the history in " + file.string() + " cannot be read: " + whyNot);
    progress_qt::ProgressWindow window(
        progress::makeProgressView(summary, progress_qt::localTimeMs));
    window.show();
    return QApplication::exec();
}
