#include "tests/history/scratch_disk.h"

#ifdef _WIN32

#include <stdexcept>

// A scratch disk is a tmpfs in a Linux mount namespace: Windows has none to give a test.
namespace testing_support {

std::optional<std::string> ScratchDisk::unavailableBecause() {
    return "mount namespaces are Linux's";
}

ScratchDisk::ScratchDisk(const std::filesystem::path&, std::size_t) {
    throw std::logic_error("no scratch disk on Windows");
}

ScratchDisk::~ScratchDisk() = default;
void ScratchDisk::makeReadOnly() {}
void ScratchDisk::fill() {}

} // namespace testing_support

#else

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testing_support {

namespace {

void writeFile(const char* path, const std::string& text) {
    std::ofstream(path) << text;
}

// Enters a mount namespace of the process's own, once; its mounts are seen by no one else.
std::optional<std::string> enterMountNamespace() {
    static const std::optional<std::string> failure = []() -> std::optional<std::string> {
        if (unshare(CLONE_NEWNS) != 0) {
            const uid_t user = getuid();
            const gid_t group = getgid();
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return std::string("no mount namespace: ") + std::strerror(errno);
            writeFile("/proc/self/setgroups", "deny");
            writeFile("/proc/self/uid_map", "0 " + std::to_string(user) + " 1");
            writeFile("/proc/self/gid_map", "0 " + std::to_string(group) + " 1");
        }
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("cannot make the mounts private: ") + std::strerror(errno);
        return std::nullopt;
    }();
    return failure;
}

void check(int result, const char* what) {
    if (result != 0)
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

} // namespace

std::optional<std::string> ScratchDisk::unavailableBecause() {
    return enterMountNamespace();
}

ScratchDisk::ScratchDisk(const std::filesystem::path& mountPoint, std::size_t bytes)
    : mountPoint_(mountPoint) {
    if (const auto failure = enterMountNamespace())
        throw std::runtime_error(*failure);
    std::filesystem::create_directories(mountPoint_);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    check(mount("kestrova-test", mountPoint_.c_str(), "tmpfs", 0, options.c_str()), "mount tmpfs");
}

ScratchDisk::~ScratchDisk() {
    umount2(mountPoint_.c_str(), MNT_DETACH);
}

void ScratchDisk::makeReadOnly() {
    check(mount(nullptr, mountPoint_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
          "remount read-only");
}

void ScratchDisk::fill() {
    const std::filesystem::path filler = mountPoint_ / "filler";
    const int descriptor = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    check(descriptor < 0 ? -1 : 0, "open the filler");
    const std::vector<char> block(4096, 'x');
    while (::write(descriptor, block.data(), block.size()) > 0) {
    }
    // Down to the last bytes of a page.
    while (::write(descriptor, block.data(), 1) > 0) {
    }
    ::close(descriptor);
}

} // namespace testing_support

#endif
