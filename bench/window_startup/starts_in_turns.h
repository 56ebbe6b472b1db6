#pragma once

#include "bench/window_startup/measured_start.h"

#include <map>
#include <string>
#include <vector>

namespace window_startup {

// Each figure of every run of one program.
struct Series {
    std::vector<double> startupMs, residentKib, residentAfterBoxKib, growthPerBoxKib,
        processorPercent;

    void add(const MeasuredStart& run);
};

// One discarded warm-up start of each compared program, then the runs, each program going first
// in turn so that a drift of the machine weighs on all alike; after each round, the programs
// measured once a round beside them (their processor alone). Each run is logged in one line on
// standard error. The series by program name.
std::map<std::string, Series> measureInTurns(const std::vector<StartedProgram>& compared,
                                             const std::string& display,
                                             screen_driver::XConnection& x, int runs,
                                             bool firstFrameOnly,
                                             const std::vector<StartedProgram>& onceARound = {});

} // namespace window_startup
