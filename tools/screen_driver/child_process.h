#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace screen_driver {

// A program started by the driver, ended by its own process id when this object goes and it is
// still running.
class ChildProcess {
public:
    // What to change in the environment the child inherits: a value sets a variable, nullopt
    // removes it.
    using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

    // Starts program with arguments, its standard output and error going to outputFile when one
    // is given (else where ours go); throws std::runtime_error when it cannot be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const EnvironmentChanges& environment = {},
                 const std::optional<std::filesystem::path>& outputFile = std::nullopt);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // The exit status once the program has ended, waiting at most timeout; nullopt while it
    // still runs. A program ended by a signal reports 128 + the signal number, as shells do.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    bool hasExited() { return waitForExit(std::chrono::milliseconds(0)).has_value(); }

    // Asks the program to end (SIGTERM), then forces it after grace.
    void terminate(std::chrono::milliseconds grace);

private:
    pid_t pid_ = -1;
    std::optional<int> exitStatus_;
};

} // namespace screen_driver
