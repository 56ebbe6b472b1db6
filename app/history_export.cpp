#include "app/history_export.h"

#include "app/history_location.h"
#include "app/tell_user.h"
#include "history/csv_export.h"

#include <cstdlib>
#include <string>

int exportHistory(const std::filesystem::path& target) {
    std::string whyNot;
    if (history::exportQuestionsToFile(historyFile(), target, whyNot))
        return EXIT_SUCCESS;
    tellUser(whyNot);
    return EXIT_FAILURE;
}
