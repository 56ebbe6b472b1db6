#include "app/progress_program.h"

#include "app/progress_reading.h"
#include "progress/progress_view.h"
#include "progress/win32/progress_window.h"

#include <utility>

int runProgressWindow() {
    progress::ProgressView view =
        progress::makeProgressView(readProgressOfHistory(), progress_win32::localTimeMs);
    view.practice = readRadicalPracticeOfHistory();
    progress_win32::ProgressWindow window(std::move(view));
    return window.run();
}
