// The radical drill's window against the floor and the bare window, started in turns.
#include "bench/window_startup/drill_against_floor.h"

#include "bench/result_table.h"
#include "bench/statistics.h"
#include "bench/window_startup/ratio_row.h"
#include "bench/window_startup/starts_in_turns.h"

namespace window_startup {

namespace {

constexpr double growthPerBoxGoalKib = 0.5;
constexpr double processorGoalPercent = 1.0;

// The rows of one build of the drill; its name leads each row's name.
void printReport(std::map<std::string, Series>& series, int runs, const std::string& drillName,
                 const std::string& fastestName) {
    const Series& drillRuns = series[drillName];
    const Series& floorRuns = series["floor"];
    const Series& bareRuns = series["bare"];
    const std::string prefix = drillName == "drill" ? "" : drillName + ": ";
    printRatio(prefix + "Start-up, exec to first painted frame: drill / floor", drillRuns.startupMs,
               floorRuns.startupMs, asMilliseconds, "ms", startupGoal);
    printRatio(prefix + "Start-up, exec to first painted frame: drill / bare window",
               drillRuns.startupMs, bareRuns.startupMs, asMilliseconds, "ms", std::nullopt);
    printRatio(prefix + "Resident memory 5 s after start: drill / floor", drillRuns.residentKib,
               floorRuns.residentKib, asMebibytes, "MiB", memoryGoal);
    printRatio(prefix + "Resident memory 5 s after start: drill / bare window",
               drillRuns.residentKib, bareRuns.residentKib, asMebibytes, "MiB", std::nullopt);
    printRatio(prefix + "Resident memory after the first confirmation box: drill / floor",
               drillRuns.residentAfterBoxKib, floorRuns.residentAfterBoxKib, asMebibytes, "MiB",
               memoryGoal);

    const double growth = bench::median(drillRuns.growthPerBoxKib);
    bench::printRow({prefix + "Anonymous resident memory growth per box over " +
                         std::to_string(laterBoxes) + " more boxes",
                     bench::fixed(growth, 2) + " KiB a box (median of " + std::to_string(runs) +
                         " runs); the floor, a new QMessageBox each time: " +
                         bench::fixed(bench::median(floorRuns.growthPerBoxKib), 2) + " KiB",
                     "≤ " + bench::fixed(growthPerBoxGoalKib, 1) + " KiB",
                     growth <= growthPerBoxGoalKib});

    const auto processorRow = [&](const char* pace, const Series& paced) {
        const double percent = bench::median(paced.processorPercent);
        bench::printRow({prefix + "Processor over 20 s with a question counting down at " + pace,
                         bench::fixed(percent, 2) + " % of one core (median of " +
                             std::to_string(runs) + " runs)",
                         "< " + bench::fixed(processorGoalPercent, 0) + " %",
                         percent < processorGoalPercent});
    };
    processorRow("200 ms a tick (level 0)", drillRuns);
    processorRow("60 ms a tick (level 41)", series[fastestName]);
}

} // namespace

void measureDrillAgainstFloor(const std::string& display, screen_driver::XConnection& x, int runs,
                              const std::optional<EarlierBuild>& earlier) {
    // The compared programs, then the drill at the fastest pace for its processor.
    std::vector<StartedProgram> compared{drill("drill", KESTROVA_PROGRAM), floorWindow(),
                                         bareWindow()};
    std::vector<StartedProgram> fastest{drillAtFastestPace("drill at 60 ms", HELD_LEVEL_PROGRAM)};
    if (earlier) {
        compared.push_back(drill("earlier", earlier->first));
        fastest.push_back(drillAtFastestPace("earlier at 60 ms", earlier->second));
    }
    std::map<std::string, Series> series =
        measureInTurns(compared, display, x, runs, false, fastest);
    printReport(series, runs, "drill", "drill at 60 ms");
    if (earlier)
        printReport(series, runs, "earlier", "earlier at 60 ms");
}

} // namespace window_startup
