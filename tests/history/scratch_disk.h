#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

// A small memory-backed disk (tmpfs) of its own, mounted in a mount namespace private to the
// test process, so that a test can fill it or make it read-only. Root enters the namespace
// directly; another user through a user namespace of its own. Windows has none.
class ScratchDisk {
public:
    // Why no scratch disk can be had here; nothing when one can.
    static std::optional<std::string> unavailableBecause();

    // Mounts a disk of the given size on the folder, which is made if missing.
    ScratchDisk(const std::filesystem::path& mountPoint, std::size_t bytes);
    ~ScratchDisk();
    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;

    void makeReadOnly();
    // Writes a file that takes every byte the disk has left.
    void fill();

private:
    std::filesystem::path mountPoint_;
};

} // namespace testing_support
