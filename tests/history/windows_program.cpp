#include "tests/history/windows_program.h"

#include "tools/screen_driver/child_process.h"
#include "tools/screen_driver/wine_program.h"

#include <chrono>
#include <stdexcept>

namespace testing_support {

namespace {

// The first run of a prefix makes it, which takes up to a minute.
constexpr std::chrono::minutes prefixTimeout{2};

} // namespace

WindowsProgram::WindowsProgram() {
    // Asking the version makes the prefix and checks that the program starts at all.
    screen_driver::ChildProcess version(launcher(), {"--version"}, {{"DISPLAY", std::nullopt}},
                                        "/dev/null");
    if (version.waitForExit(prefixTimeout) != 0)
        throw std::runtime_error("the Windows program did not answer --version under Wine");
    dataFolder_ = screen_driver::roamingAppData(KESTROVA_WINE_PREFIX) / "Kestrova";
    std::filesystem::remove_all(dataFolder_);
}

WindowsProgram::~WindowsProgram() {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

std::string WindowsProgram::launcher() {
    return KESTROVA_WINDOWS_LAUNCHER;
}

} // namespace testing_support
