// The programs the start-up benchmark compares, and the frame sign of each.
#include "bench/window_startup/started_program.h"

#include "tools/drill_screen/character_screen.h"

namespace window_startup {

namespace {

constexpr const char* fastestPaceScore = "41000";

constexpr screen_driver::Rgb white = screen_driver::rgb("#FFFFFF");
constexpr screen_driver::Rgb fuchsia = screen_driver::rgb("#FF00FF");
constexpr screen_driver::Rgb blue = screen_driver::rgb("#0000FF");

// The drill's white client area, and the power "99" in fuchsia at the top right; the floor
// draws its "99" there too.
const ui::Point backgroundPoint{140, 20};
const ui::Rect powerArea{655, 5, 26, 27};
// The characters drill's window draws the Cangjie version's name in blue under the time, where
// the radical drill's window has nothing.
const ui::Rect versionNameArea{10, 125, 120, 24};
// The typing window draws the style's name in blue at the top left.
const ui::Rect typingStyleArea{12, 8, 120, 24};

} // namespace

StartedProgram drill(const char* name, std::string path) {
    return {name, std::move(path),
            {},   {"Velquist   Tarnwick", backgroundPoint, white, powerArea, fuchsia},
            true, true};
}

StartedProgram floorWindow() {
    return {"floor",     BARE_WINDOW_PROGRAM,
            {"--faces"}, {"Font floor", backgroundPoint, white, powerArea, fuchsia},
            true,        false};
}

// White, its label in fuchsia at the top left.
StartedProgram bareWindow() {
    return {"bare", BARE_WINDOW_PROGRAM,
            {},     {"Bare window", {300, 300}, white, {10, 10, 120, 30}, fuchsia},
            false,  false};
}

StartedProgram drillAtFastestPace(const char* name, std::string path) {
    return {name,
            std::move(path),
            {fastestPaceScore},
            {"Velquist   Tarnwick", backgroundPoint, white, powerArea, fuchsia},
            false,
            true};
}

StartedProgram charactersDrill(std::optional<std::filesystem::path> home) {
    return {"characters",
            KESTROVA_PROGRAM,
            {"--characters"},
            {drill_screen::charactersCaption, backgroundPoint, white, versionNameArea, blue},
            false,
            false,
            std::move(home)};
}

StartedProgram practiceDrill(std::optional<std::filesystem::path> home) {
    return {"practice",     KESTROVA_PROGRAM,
            {"--practice"}, {"Velquist   Tarnwick", backgroundPoint, white, powerArea, fuchsia},
            false,          true,
            std::move(home)};
}

StartedProgram typingWindow() {
    return {
        "typing",     KESTROVA_PROGRAM,
        {"--typing"}, {"倉頡打字練習 — Kestrova", backgroundPoint, white, typingStyleArea, blue},
        false,        false};
}

#ifdef WINDOWS_PROGRAM
const screen_driver::WineRun& wineRun() {
    static const screen_driver::WineRun wine{WINE_WRAPPER, WINE_PREFIX};
    return wine;
}

StartedProgram underWine(const char* name, const std::string& program, const char* caption) {
    return {name,
            wineRun().wrapper.string(),
            {wineRun().prefix.string(), "--with-display", program},
            {caption, backgroundPoint, white, powerArea, fuchsia},
            false,
            false};
}
#endif

} // namespace window_startup
