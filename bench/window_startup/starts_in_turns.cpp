// The compared programs started in turns, run after run, each run logged.
#include "bench/window_startup/starts_in_turns.h"

#include <cstdio>

namespace window_startup {

void Series::add(const MeasuredStart& run) {
    startupMs.push_back(run.startupMs);
    residentKib.push_back(run.residentKib);
    residentAfterBoxKib.push_back(run.residentAfterBoxKib);
    growthPerBoxKib.push_back(run.growthPerBoxKib);
    processorPercent.push_back(run.processorPercent);
}

namespace {

// One line of the log for a run: what it measured.
void logRun(int round, const StartedProgram& program, const MeasuredStart& run,
            bool firstFrameOnly) {
    std::fprintf(stderr, "run %d %-12s: start-up %4.0f ms", round, program.name, run.startupMs);
    if (!firstFrameOnly)
        std::fprintf(stderr, ", resident %6.0f KiB", run.residentKib);
    if (!firstFrameOnly && program.opensBoxes)
        std::fprintf(stderr, ", after a box %6.0f KiB, %.2f KiB more a box",
                     run.residentAfterBoxKib, run.growthPerBoxKib);
    if (!firstFrameOnly && program.countsDown)
        std::fprintf(stderr, ", processor %.2f %%", run.processorPercent);
    std::fputc('\n', stderr);
}

} // namespace

std::map<std::string, Series> measureInTurns(const std::vector<StartedProgram>& compared,
                                             const std::string& display,
                                             screen_driver::XConnection& x, int runs,
                                             bool firstFrameOnly,
                                             const std::vector<StartedProgram>& onceARound) {
    for (const StartedProgram& program : compared)
        measureStart(program, display, x, true);
    std::map<std::string, Series> series;
    for (int i = 0; i < runs; ++i) {
        for (std::size_t turn = 0; turn < compared.size(); ++turn) {
            const StartedProgram& program = compared[(turn + i) % compared.size()];
            const MeasuredStart run = measureStart(program, display, x, firstFrameOnly);
            series[program.name].add(run);
            logRun(i + 1, program, run, firstFrameOnly);
        }
        for (const StartedProgram& program : onceARound) {
            const MeasuredStart run = measureStart(program, display, x, false);
            series[program.name].add(run);
            std::fprintf(stderr, "run %d %s: processor %.2f %%\n", i + 1, program.name,
                         run.processorPercent);
        }
    }
    return series;
}

} // namespace window_startup
