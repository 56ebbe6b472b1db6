#include "tests/history/windows_program.h"

#include "tools/screen_driver/child_process.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace testing_support {

namespace {

// The first run of a prefix makes it, which takes up to a minute.
constexpr std::chrono::minutes prefixTimeout{2};

// Wine names the user's folder after the account; the other folder there is Public's.
std::filesystem::path roamingAppData() {
    const std::filesystem::path users =
        std::filesystem::path(KESTROVA_WINE_PREFIX) / "drive_c" / "users";
    for (const auto& user : std::filesystem::directory_iterator(users))
        if (std::filesystem::is_directory(user.path() / "AppData" / "Roaming"))
            return user.path() / "AppData" / "Roaming";
    throw std::runtime_error("no user's application data in the Wine prefix " +
                             users.parent_path().parent_path().string());
}

} // namespace

WindowsProgram::WindowsProgram() {
    // Asking the version makes the prefix and checks that the program starts at all.
    screen_driver::ChildProcess version(launcher(), {"--version"}, {{"DISPLAY", std::nullopt}},
                                        "/dev/null");
    if (version.waitForExit(prefixTimeout) != 0)
        throw std::runtime_error("the Windows program did not answer --version under Wine");
    dataFolder_ = roamingAppData() / "Kestrova";
    std::filesystem::remove_all(dataFolder_);
}

WindowsProgram::~WindowsProgram() {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

std::string WindowsProgram::launcher() {
    return KESTROVA_WINDOWS_LAUNCHER;
}

std::string onDriveZ(const std::filesystem::path& path) {
    std::string windows = "Z:" + std::filesystem::absolute(path).string();
    std::ranges::replace(windows, '/', '\\');
    return windows;
}

} // namespace testing_support
