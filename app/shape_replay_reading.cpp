#include "app/shape_replay_reading.h"

#include "app/history_location.h"
#include "app/radical_replay_reading.h"
#include "app/tell_user.h"
#include "history/shape_replay.h"

#include <string>

ShapeDrillHistory readShapeDrillHistory(int cangjieVersion) {
    ShapeDrillHistory read;
    for (const history::PastRadicalAnswer& answer : readPastRadicalAnswersOfHistory())
        read.knownRadicals.record(answer.asked, answer.right);
    const std::filesystem::path file = historyFile();
    if (file.empty())
        return read; // told by the radicals' reading
    std::string toTell;
    read.shapeAnswers = history::readPastShapeAnswers(file, cangjieVersion, &toTell);
    if (!toTell.empty())
        tellUser(toTell);
    return read;
}
