#include "app/progress_program.h"

#include "app/progress_reading.h"
#include "progress/progress_view.h"
#include "progress/win32/progress_window.h"

int runProgressWindow() {
    progress_win32::ProgressWindow window(
        progress::makeProgressView(readProgressOfHistory(), progress_win32::localTimeMs));
    return window.run();
}
