#include "app/history_location.h"

#include "history/history_recorder.h"

#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>
#else
#include <QFile>
#include <QStandardPaths>
#endif

#ifdef _WIN32

namespace {

// The folder in the user's roaming application data.
constexpr const wchar_t* applicationFolder = L"Kestrova";

} // namespace

std::filesystem::path historyFile() {
    PWSTR folder = nullptr;
    std::filesystem::path file;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder)))
        file = std::filesystem::path(folder) / applicationFolder / history::historyFileName;
    CoTaskMemFree(folder);
    return file;
}

#else

std::filesystem::path historyFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return {};
    return std::filesystem::path(QFile::encodeName(folder).toStdString()) /
           history::historyFileName;
}

#endif
