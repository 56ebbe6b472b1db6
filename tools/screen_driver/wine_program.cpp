#include "tools/screen_driver/wine_program.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace screen_driver {

namespace {

constexpr auto wineToolTimeout = std::chrono::seconds(120);

// Runs one of Wine's own programs in the prefix through the wrapper, without a display, and
// waits for it; false when it failed or did not end in time. Its output goes to outputFile, or
// nowhere.
bool runInPrefix(const WineRun& wine, const std::vector<std::string>& command,
                 const std::optional<std::filesystem::path>& outputFile) {
    std::vector<std::string> arguments{wine.prefix.string()};
    arguments.insert(arguments.end(), command.begin(), command.end());
    ChildProcess tool(wine.wrapper.string(), arguments, {},
                      outputFile.value_or(std::filesystem::path("/dev/null")));
    const auto status = tool.waitForExit(wineToolTimeout);
    return status && *status == 0;
}

} // namespace

void setWineDpi(const WineRun& wine, const std::optional<std::filesystem::path>& outputFile) {
    if (!runInPrefix(wine,
                     {"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
                      "REG_DWORD", "/d", std::to_string(wine.dpi), "/f"},
                     outputFile))
        throw std::runtime_error("Wine did not take the density " + std::to_string(wine.dpi));
}

std::unique_ptr<ChildProcess>
startUnderWine(const WineRun& wine, const std::string& program,
               const std::vector<std::string>& arguments, const std::string& display,
               const std::optional<std::filesystem::path>& outputFile) {
    std::vector<std::string> command{wine.prefix.string(), "--with-display", program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return std::make_unique<ChildProcess>(wine.wrapper.string(), command,
                                          ChildProcess::EnvironmentChanges{{"DISPLAY", display}},
                                          outputFile);
}

std::filesystem::path roamingAppData(const std::filesystem::path& prefix) {
    // Wine names the user's folder after the account; the other folder there is Public's.
    const std::filesystem::path users = prefix / "drive_c" / "users";
    for (const auto& user : std::filesystem::directory_iterator(users))
        if (std::filesystem::is_directory(user.path() / "AppData" / "Roaming"))
            return user.path() / "AppData" / "Roaming";
    throw std::runtime_error("no user's application data in the Wine prefix " + prefix.string());
}

std::string onDriveZ(const std::filesystem::path& path) {
    std::string windows = "Z:" + std::filesystem::absolute(path).string();
    std::ranges::replace(windows, '/', '\\');
    return windows;
}

void endWineServer(const WineRun& wine) {
    ChildProcess server("wineserver", {"-k"},
                        {{"WINEPREFIX", std::filesystem::absolute(wine.prefix)}});
    server.waitForExit(wineToolTimeout);
}

} // namespace screen_driver
