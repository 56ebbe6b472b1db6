/*
 * Starts Xvfb and learns its display through a pipe. Xvfb gets the write end as -displayfd and
 * writes the number there. The read end, marked close-on-exec, stays here, and readDisplayName
 * reads it byte by byte under one deadline to build the ':N' name.
 */
#include "tools/screen_driver/virtual_display.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace screen_driver {

namespace {

constexpr const char* screenDepth = "24";
constexpr const char* screenDpi = "96";

// Owns one end of a pipe.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // close() may come early; setting fd_ to -1 makes later calls, and the destructor, do nothing.
    void close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// Xvfb writes the display number it took, then a newline, once it listens; the display's name.
std::string readDisplayName(int fd, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The name starts with ':', so reading '1', '2', '\n' gives ":12". At most 14 digits fit
    // before the loop ends without a newline.
    std::array<char, 16> name{':'};
    std::size_t length = 1;
    while (length < name.size()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd waiting{fd, POLLIN, 0};
        // Each wait is whatever remains of the deadline, so the whole read stays within timeout. A
        // passed deadline gives a zero wait, and poll returning 0 throws.
        const int ready = ::poll(&waiting, 1, static_cast<int>(std::max(left.count(), 0L)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            throw std::runtime_error("Xvfb did not report its display in time");
        if (::read(fd, &name[length], 1) != 1)
            throw std::runtime_error("Xvfb ended before it reported its display");
        if (name[length] == '\n')
            return std::string(name.data(), length);
        ++length;
    }
    throw std::runtime_error("Xvfb reported no display number");
}

} // namespace

VirtualDisplay::VirtualDisplay(std::chrono::milliseconds startTimeout, ui::Size screen) {
    const std::string geometry =
        std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x" + screenDepth;
    int ends[2];
    if (::pipe(ends) != 0)
        throw std::runtime_error("cannot create a pipe for Xvfb");
    Descriptor readEnd(ends[0]);
    Descriptor writeEnd(ends[1]);
    // Only the write end goes to the server.
    ::fcntl(readEnd.get(), F_SETFD, FD_CLOEXEC);
    server_ = std::make_unique<ChildProcess>(
        "Xvfb",
        std::vector<std::string>{"-displayfd", std::to_string(writeEnd.get()), "-screen", "0",
                                 geometry, "-dpi", screenDpi, "-nolisten", "tcp", "-noreset"});
    // With our copy of the write end closed, a read sees end of file once Xvfb ends, instead of
    // waiting out the timeout.
    writeEnd.close();
    name_ = readDisplayName(readEnd.get(), startTimeout);
}

} // namespace screen_driver
