#pragma once

#include <chrono>
#include <optional>
#include <thread>

namespace screen_driver {

// Calls probe until it gives a value (an engaged optional) or timeout has passed, pausing
// interval between calls; the value, or nullopt at the timeout. The screen changes when the
// program gets to it, so every wait for it is a poll with a deadline.
template <class Probe>
auto pollFor(std::chrono::milliseconds timeout, std::chrono::milliseconds interval, Probe probe)
    -> decltype(probe()) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (auto value = probe())
            return value;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(interval);
    }
}

} // namespace screen_driver
