#include "app/history_location.h"

#include "history/history_recorder.h"

#include <QFile>
#include <QStandardPaths>

std::filesystem::path historyFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return {};
    return std::filesystem::path(QFile::encodeName(folder).toStdString()) /
           history::historyFileName;
}
