#include "app/character_replay_reading.h"

#include "app/history_location.h"
#include "app/tell_user.h"

#include <string>

std::vector<PastCharacterAnswer> readPastCharacterAnswersOfHistory(int cangjieVersion) {
    const std::filesystem::path file = historyFile();
    if (file.empty()) {
        tellUser("no data folder to read the history from");
        return {};
    }
    std::string toTell;
    std::vector<PastCharacterAnswer> answers =
        history::readPastCharacterAnswers(file, cangjieVersion, &toTell);
    if (!toTell.empty())
        tellUser(toTell);
    return answers;
}
