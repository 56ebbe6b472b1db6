#include "app/display_rule.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(DisplayRule, ADisplayIsThereWhereTheNamedPlatformCanOpenOne) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        bool expected;
    };
    const Case cases[] = {
        {"nothing set", {}, false},
        {"X display", {{"DISPLAY", ":0"}}, true},
        {"Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {"empty variables count as unset", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
        {"offscreen needs no display", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {"vnc with options", {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, true},
        {"xcb without DISPLAY", {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}}, false},
        {"xcb with DISPLAY", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":0"}}, true},
        {"wayland without WAYLAND_DISPLAY",
         {{"QT_QPA_PLATFORM", "wayland-egl"}, {"DISPLAY", ":0"}},
         false},
        {"second platform of a list opens",
         {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}},
         true},
        {"no platform of a list opens", {{"QT_QPA_PLATFORM", "wayland;xcb"}}, false},
        {"empty platform counts as unset", {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":0"}}, true},
    };
    for (const Case& c : cases) {
        const auto variable = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(display_rule::hasDisplay(variable), c.expected) << c.name;
    }
}

} // namespace
