// Countdown pace on Windows: the real window on the Win32 runtime runs unanswered questions at
// the slowest and at the fastest pace, as the Linux benchmark does on Qt; run under Wine by
// `make bench`. The Windows drill records nothing.
#include "bench/countdown_pace.h"
#include "drill/form1.h"
#include "ui/win32/win32_runtime.h"

#include <windows.h>

#include <cstdlib>

namespace {

win32ui::Win32Runtime* runningRuntime = nullptr;

void CALLBACK endOfTime(HWND, UINT, UINT_PTR, DWORD) {
    runningRuntime->closeWindow();
}

} // namespace

int main(int argc, char* argv[]) {
    const int questions = bench::questionsFromArguments(argc, argv);
    win32ui::Win32Runtime runtime;
    runningRuntime = &runtime;
    TForm1 form(runtime);
    bench::CountdownPace pace(form, questions, [&] { runtime.closeWindow(); });

    form.create();
    runtime.show(form);
    SetTimer(nullptr, 0, static_cast<UINT>(pace.timeoutMilliseconds()), endOfTime);
    runtime.run();
    pace.report("Windows, under Wine: ");
    return EXIT_SUCCESS;
}
