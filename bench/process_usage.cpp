#include "bench/process_usage.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace bench {

namespace {

std::string procPath(pid_t pid, const char* file) {
    return "/proc/" + std::to_string(pid) + "/" + file;
}

// A figure of /proc/PID/status in kilobytes: "VmRSS:   12345 kB".
std::optional<long> statusKibibytes(pid_t pid, const std::string& key) {
    std::ifstream status(procPath(pid, "status"));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stol(line.substr(key.size()));
    return std::nullopt;
}

} // namespace

std::optional<long> residentKibibytes(pid_t pid) {
    return statusKibibytes(pid, "VmRSS:");
}

std::optional<long> residentAnonymousKibibytes(pid_t pid) {
    return statusKibibytes(pid, "RssAnon:");
}

std::optional<double> processorSeconds(pid_t pid) {
    std::ifstream statFile(procPath(pid, "stat"));
    const std::string stat(std::istreambuf_iterator<char>(statFile), {});
    // The command name is in parentheses and may hold blanks; the fields follow its last ')'.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    // Fields 3 to 13 come before utime (14) and stime (15).
    constexpr int fieldsBeforeUtime = 11;
    std::string skipped;
    for (int i = 0; i < fieldsBeforeUtime; ++i)
        fields >> skipped;
    unsigned long long userTicks = 0, systemTicks = 0;
    if (!(fields >> userTicks >> systemTicks))
        return std::nullopt;
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace bench
