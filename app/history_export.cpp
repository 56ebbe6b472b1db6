#include "app/history_export.h"

#include "app/history_location.h"
#include "app/tell_user.h"
#include "history/csv_export.h"

#include <cstdlib>
#include <string>

int exportHistory(const std::filesystem::path& target,
                  const std::optional<std::filesystem::path>& history) {
    std::string toTell;
    const bool complete = history
                              ? history::exportQuestionsToFile(*history, target, toTell,
                                                               history::WhenDamaged::leaveInPlace)
                              : history::exportQuestionsToFile(historyFile(), target, toTell,
                                                               history::WhenDamaged::moveAside);
    if (!toTell.empty())
        tellUser(toTell);
    return complete ? EXIT_SUCCESS : EXIT_FAILURE;
}
