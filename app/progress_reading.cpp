#include "app/progress_reading.h"

#include "app/history_location.h"
#include "app/radical_practice_answers.h"
#include "app/radical_replay_reading.h"
#include "app/tell_user.h"
#include "history/progress_query.h"

#include <string>

history::ProgressSummary readProgressOfHistory() {
    const std::filesystem::path file = historyFile();
    std::string toTell;
    history::ProgressSummary summary;
    if (file.empty())
        tellUser("no data folder to read the history from");
    else
        summary = history::readProgress(file, &toTell);
    if (!toTell.empty())
        tellUser(toTell);
    return summary;
}

progress::RadicalPracticePart readRadicalPracticeOfHistory() {
    return progress::makeRadicalPracticePart(
        radicalPracticeAnswers(readPastRadicalAnswersOfHistory()));
}
