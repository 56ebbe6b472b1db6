#include "app/progress_reading.h"

#include "app/history_location.h"
#include "app/tell_user.h"
#include "history/progress_query.h"

#include <string>

history::ProgressSummary readProgressOfHistory() {
    const std::filesystem::path file = historyFile();
    std::string whyNot;
    history::ProgressSummary summary;
    if (file.empty())
        tellUser("no data folder to read the history from");
    else
        summary = history::readProgress(file, &whyNot);
    if (!whyNot.empty())
        tellUser("the history in " + file.string() + " cannot be read: " + whyNot);
    return summary;
}
