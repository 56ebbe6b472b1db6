#include "app/display_rule.h"

#include <cstdlib>
#include <string_view>

namespace display_rule {

namespace {

bool isSet(const Environment& variable, const char* name) {
    const char* value = variable(name);
    return value && *value;
}

bool platformCanOpen(std::string_view platform, const Environment& variable) {
    const std::string_view name = platform.substr(0, platform.find(':'));
    if (name == "xcb")
        return isSet(variable, "DISPLAY");
    if (name.starts_with("wayland"))
        return isSet(variable, "WAYLAND_DISPLAY");
    return !name.empty();
}

} // namespace

bool hasDisplay(const Environment& variable) {
    if (!isSet(variable, "QT_QPA_PLATFORM"))
        return isSet(variable, "DISPLAY") || isSet(variable, "WAYLAND_DISPLAY");
    std::string_view platforms = variable("QT_QPA_PLATFORM");
    while (true) {
        const auto end = platforms.find(';');
        if (platformCanOpen(platforms.substr(0, end), variable))
            return true;
        if (end == std::string_view::npos)
            return false;
        platforms.remove_prefix(end + 1);
    }
}

bool hasDisplayHere() {
#ifdef __linux__
    return hasDisplay([](const char* name) { return std::getenv(name); });
#else
    return true;
#endif
}

} // namespace display_rule
