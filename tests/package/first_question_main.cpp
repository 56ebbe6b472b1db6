// Opens the drill's window from the given program on a virtual display of its own and watches
// its pixels until the first question shows: the window's frame, then one lit letter key. Saves
// the window as it showed the question.
//
//     package_first_question PROGRAM SCREENSHOT

#include "tools/drill_screen/drill_actions.h"
#include "tools/screen_driver/png_file.h"

#include <cstdio>
#include <exception>
#include <filesystem>

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    return 1;
}

int watch(const char* program, const std::filesystem::path& screenshot) {
    drill_screen::DrillSession session(program);
    if (!drill_screen::waitForFramedWindow(session))
        return fail("the window never showed its frame");
    const auto question = drill_screen::waitForQuestion(session, 0);
    if (!question)
        return fail("no question showed");
    std::printf("first question after %lld ms: the key %c is lit\n", session.elapsedMs(),
                question->letter);
    std::filesystem::create_directories(screenshot.parent_path());
    if (!screen_driver::savePng(question->window, screenshot))
        return fail("the screenshot could not be saved");
    std::printf("the window at its first question: %s\n", screenshot.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM SCREENSHOT\n", argv[0]);
        return 2;
    }
    try {
        return watch(argv[1], std::filesystem::absolute(argv[2]));
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}
