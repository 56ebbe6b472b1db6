#include "app/progress_program.h"

#include "app/progress_reading.h"
#include "progress/progress_view.h"
#include "progress/qt/progress_window.h"

#include <QApplication>

#include <utility>

int runProgressWindow() {
    progress::ProgressView view =
        progress::makeProgressView(readProgressOfHistory(), progress_qt::localTimeMs);
    view.practice = readRadicalPracticeOfHistory();
    progress_qt::ProgressWindow window(std::move(view));
    window.show();
    return QApplication::exec();
}
