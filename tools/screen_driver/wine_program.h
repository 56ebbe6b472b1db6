#pragma once

#include "tools/screen_driver/child_process.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace screen_driver {

// How a Windows program runs under Wine: the wrapper that runs it in a prefix (made on first
// use), the prefix, and the density Wine tells its programs (LogPixels).
struct WineRun {
    std::filesystem::path wrapper;
    std::filesystem::path prefix;
    int dpi = 96;
};

// Tells the prefix the run's density (made first, when it is new); throws std::runtime_error
// when Wine does not take it.
void setWineDpi(const WineRun& wine,
                const std::optional<std::filesystem::path>& outputFile = std::nullopt);

// Starts the Windows program with arguments under Wine on the X display. The wine process is
// the Windows program's: its id, memory and exit status are the program's.
std::unique_ptr<ChildProcess>
startUnderWine(const WineRun& wine, const std::string& program,
               const std::vector<std::string>& arguments, const std::string& display,
               const std::optional<std::filesystem::path>& outputFile = std::nullopt);

// The user's roaming application data (%APPDATA%) in the prefix, as a path of this machine;
// throws std::runtime_error where the prefix has none.
std::filesystem::path roamingAppData(const std::filesystem::path& prefix);

// The path as a Windows program under Wine names it: on drive Z:, which holds the whole tree.
std::string onDriveZ(const std::filesystem::path& path);

// Ends the Wine server of the prefix and the programs it still serves (its desktop, its
// services), which would otherwise outlive the display they showed on.
void endWineServer(const WineRun& wine);

} // namespace screen_driver
