// The Windows program against the bare Win32 window, both under Wine on the same X server.
#include "bench/window_startup/windows_under_wine.h"

#include "bench/window_startup/ratio_row.h"
#include "bench/window_startup/starts_in_turns.h"
#include "tools/screen_driver/wine_program.h"

namespace window_startup {

void measureWindowsUnderWine(const std::string& display, screen_driver::XConnection& x, int runs,
                             const std::string& program) {
    // A new prefix is made here, before anything is timed.
    screen_driver::setWineDpi(wineRun());
    std::map<std::string, Series> series =
        measureInTurns({underWine("kestrova.exe", program, "Velquist   Tarnwick"),
                        underWine("bare.exe", WINDOWS_BARE_WINDOW, "Bare window")},
                       display, x, runs, false);
    screen_driver::endWineServer(wineRun());
    const Series& drillRuns = series["kestrova.exe"];
    const Series& bareRuns = series["bare.exe"];
    printRatio("Windows, under Wine: start-up, exec to first painted frame: kestrova.exe / bare "
               "Win32 window",
               drillRuns.startupMs, bareRuns.startupMs, asMilliseconds, "ms", startupGoal);
    printRatio("Windows, under Wine: resident memory 5 s after start: kestrova.exe / bare Win32 "
               "window",
               drillRuns.residentKib, bareRuns.residentKib, asMebibytes, "MiB",
               memoryUnderWineGoal);
}

} // namespace window_startup
