// The first frames of the characters drill, the practice and the typing window against the
// radical drill's, on a new and a year-long history.
#include "bench/window_startup/drills_against_radical_drill.h"

#include "bench/history/year_history.h"
#include "bench/window_startup/ratio_row.h"
#include "bench/window_startup/starts_in_turns.h"
#include "tools/drill_screen/progress_session.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <filesystem>

namespace window_startup {

void measureDrillsAgainstRadicalDrill(const std::string& display, screen_driver::XConnection& x,
                                      int runs) {
    std::map<std::string, Series> series = measureInTurns(
        {drill("drill", KESTROVA_PROGRAM), charactersDrill(), practiceDrill(), typingWindow()},
        display, x, runs, true);
    printRatio("Start-up, exec to first painted frame: characters drill / radical drill",
               series["characters"].startupMs, series["drill"].startupMs, asMilliseconds, "ms",
               charactersStartupGoal);
    printRatio("Start-up, exec to first painted frame: practice / radical drill",
               series["practice"].startupMs, series["drill"].startupMs, asMilliseconds, "ms",
               practiceStartupGoal);
    printRatio("Start-up, exec to first painted frame: typing window / radical drill",
               series["typing"].startupMs, series["drill"].startupMs, asMilliseconds, "ms",
               charactersStartupGoal);

    const scratch::TemporaryFolder yearHome;
    const std::filesystem::path file = drill_screen::historyFileUnder(yearHome.path());
    std::filesystem::create_directories(file.parent_path());
    const bench::YearHistory year = bench::writeYearHistory(file);
    StartedProgram radicalOnTheYear = drill("drill", KESTROVA_PROGRAM);
    radicalOnTheYear.home = yearHome.path();
    // The warm-up starts bring the file into the page cache, as a learner's earlier drills have.
    series = measureInTurns(
        {radicalOnTheYear, charactersDrill(yearHome.path()), practiceDrill(yearHome.path())},
        display, x, runs, true);
    printRatio("Start-up, exec to first painted frame, a year-long history (" +
                   std::to_string(year.characterAnswers) +
                   " character answers): characters drill / radical drill",
               series["characters"].startupMs, series["drill"].startupMs, asMilliseconds, "ms",
               charactersStartupGoal);
    printRatio("Start-up, exec to first painted frame, a year-long history (" +
                   std::to_string(year.questions) + " radical answers): practice / radical drill",
               series["practice"].startupMs, series["drill"].startupMs, asMilliseconds, "ms",
               practiceStartupGoal);
}

} // namespace window_startup
