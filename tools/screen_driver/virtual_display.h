#pragma once

#include "tools/screen_driver/child_process.h"

#include <chrono>
#include <memory>
#include <string>

namespace screen_driver {

// An X server of its own (Xvfb) on a display number that was free, with the XTEST extension
// and a 96-dpi screen; ended by its process id when this object goes.
class VirtualDisplay {
public:
    // Starts the server and waits until it accepts connections; throws std::runtime_error when
    // it does not come up within startTimeout.
    explicit VirtualDisplay(std::chrono::milliseconds startTimeout = std::chrono::seconds(15));

    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

} // namespace screen_driver
