#pragma once

#include <memory>

namespace qtui {

// The desktop's event sound for an error, through libcanberra ("bell"), or the platform's
// beep where canberra is missing or cannot play. Never fails, with or without a sound device.
class DesktopBeep {
public:
    DesktopBeep();
    ~DesktopBeep();
    DesktopBeep(const DesktopBeep&) = delete;
    DesktopBeep& operator=(const DesktopBeep&) = delete;

    void play();

private:
    struct SoundContext;
    std::unique_ptr<SoundContext> sound_;
};

} // namespace qtui
