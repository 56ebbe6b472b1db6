#include "app/progress_program.h"

#include "app/progress_reading.h"
#include "progress/progress_view.h"
#include "progress/qt/progress_window.h"

#include <QApplication>

int runProgressWindow() {
    progress_qt::ProgressWindow window(
        progress::makeProgressView(readProgressOfHistory(), progress_qt::localTimeMs));
    window.show();
    return QApplication::exec();
}
