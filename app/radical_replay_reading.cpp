#include "app/radical_replay_reading.h"

#include "app/history_location.h"
#include "app/tell_user.h"

#include <string>

std::vector<history::PastRadicalAnswer> readPastRadicalAnswersOfHistory() {
    const std::filesystem::path file = historyFile();
    if (file.empty()) {
        tellUser("no data folder to read the history from");
        return {};
    }
    std::string toTell;
    std::vector<history::PastRadicalAnswer> answers =
        history::readPastRadicalAnswers(file, &toTell);
    if (!toTell.empty())
        tellUser(toTell);
    return answers;
}
