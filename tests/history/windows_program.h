#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The Windows program under Wine, in a Wine prefix of these tests' own (made on first use), with
// the caller's display. Its history lives in the prefix's roaming application data, where the
// tests plant it and read it back; the tests that share the prefix run one at a time.
class WindowsProgram {
public:
    // Makes the prefix where it is not there yet and empties the program's data folder.
    WindowsProgram();
    // Empties the program's data folder again.
    ~WindowsProgram();
    WindowsProgram(const WindowsProgram&) = delete;
    WindowsProgram& operator=(const WindowsProgram&) = delete;

    // The program to start, with the arguments to give it: a script that runs it under Wine.
    static std::string launcher();
    // %APPDATA%\Kestrova in the prefix, as a path of this machine.
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

private:
    std::filesystem::path dataFolder_;
};

} // namespace testing_support
