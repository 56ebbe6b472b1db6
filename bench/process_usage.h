#pragma once

#include <sys/types.h>

#include <optional>

namespace bench {

// Resident memory of a running process in kibibytes (VmRSS of /proc/PID/status).
std::optional<long> residentKibibytes(pid_t pid);
// The anonymous part of it, the heap and other private memory, without the pages of mapped files
// such as fonts and libraries (RssAnon).
std::optional<long> residentAnonymousKibibytes(pid_t pid);

// Processor time a process has used so far, user and system (utime + stime of /proc/PID/stat),
// in seconds.
std::optional<double> processorSeconds(pid_t pid);

} // namespace bench
