#pragma once

#include "app/command_line.h"
#include "ui/form.h"
#include "ui/runtime.h"

#include <functional>

// What the drill program needs of the platform its window runs on, beside the model's runtime:
// showing a form as the main window, a step once its first frame is painted, and the event loop
// until the window closes, which gives the exit status.
struct WindowPlatform {
    std::function<void(ui::Form& form)> show;
    std::function<void(std::function<void()> action)> afterFirstFrame;
    std::function<int()> runUntilClosed;
};

// Opens the drill the command line asks for, the radicals' or the characters' (its choice going
// on from the answers of earlier drills), keeps it in the user's history, opened once the first
// frame is on the screen, and runs until the window closes.
int runDrillProgram(ui::Runtime& runtime, const WindowPlatform& platform,
                    const command_line::Request& request);
