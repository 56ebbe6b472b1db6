#pragma once

#include "tools/screen_driver/child_process.h"
#include "ui/geometry.h"

#include <chrono>
#include <memory>
#include <string>

namespace screen_driver {

inline constexpr ui::Size standardScreen{1024, 768};

// An X server of its own (Xvfb) on a display number that was free, with the XTEST extension
// and a 96-dpi screen of the given size; ended by its process id when this object goes.
class VirtualDisplay {
public:
    // Starts the server and waits until it accepts connections; throws std::runtime_error when
    // it does not come up within startTimeout.
    explicit VirtualDisplay(std::chrono::milliseconds startTimeout = std::chrono::seconds(15),
                            ui::Size screen = standardScreen);

    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

} // namespace screen_driver
