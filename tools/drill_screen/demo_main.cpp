// Plays a short demonstration of the drill on a virtual display through real key events, and
// saves a screenshot of each step: a few right answers, a wrong one, ESC and OK; then a second
// drill in which every lit key is typed as soon as it shows, through to the graduation summary;
// then the characters drill (a code typed whole from the lit hints, one typed in part, a wrong
// letter with the code spelt out, ESC and OK); then the same in Quick codes (a code typed whole,
// a wrong letter with the Quick code explained, ESC and OK); then the shapes drill (a few shapes
// typed from their hints, a wrong letter with the right one shown, ESC and OK); and last the
// progress window on the history the drills left, its radicals page and, after Tab, its
// characters page. The drills keep their history in a home folder of the demonstration's own,
// removed at the end, so the user's own history is never touched.
//
//     kestrova-demo PROGRAM SCREENSHOT_FOLDER
//     kestrova-demo --windows WINE_WRAPPER WINE_PREFIX PROGRAM.exe SCREENSHOT_FOLDER
//
// With --windows the Windows program plays the same under Wine with a window manager, but for
// the drill to graduation, at 96 dpi and at twice that (Wine's LogPixels), its screenshots in a
// folder for each density; its history, in the prefix's application data, is emptied first.

// Qt first: Xlib's headers define Status and Bool as macros, which Qt also uses as names.
#include <QGuiApplication>

#include "tools/drill_screen/character_actions.h"
#include "tools/drill_screen/drill_actions.h"
#include "tools/drill_screen/number_reading.h"
#include "tools/drill_screen/progress_session.h"
#include "tools/drill_screen/shape_screen.h"
#include "tools/screen_driver/png_file.h"
#include "tools/screen_driver/polling.h"
#include "tools/screen_driver/wine_program.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

namespace {

using namespace drill_screen;

constexpr int rightAnswers = 3;
constexpr auto progressFrameTimeout = std::chrono::seconds(20);
constexpr auto progressPollInterval = std::chrono::milliseconds(20);
constexpr int progressEvery = 100; // answers between two lines of progress on the way to graduation

constexpr auto startTimeout = std::chrono::seconds(20);
// The first run under Wine also makes the prefix, which takes a while.
constexpr auto wineStartTimeout = std::chrono::seconds(120);
std::chrono::milliseconds startTimeoutOn(Desktop) {
    return startTimeout;
}
std::chrono::milliseconds startTimeoutOn(const WineRun&) {
    return wineStartTimeout;
}

class Screenshots {
public:
    // Removes the screenshots of an earlier demonstration (numbered ones), not the others.
    explicit Screenshots(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        const std::regex numbered("[0-9]+-.*\\.png");
        for (const auto& old : std::filesystem::directory_iterator(folder_)) {
            if (std::regex_match(old.path().filename().string(), numbered))
                std::filesystem::remove(old.path());
        }
    }

    std::filesystem::path file(const std::string& name) const { return folder_ / name; }

    void save(const std::optional<screen_driver::Image>& image, const std::string& step) {
        ++count_;
        std::string name = count_ < 10 ? "0" : "";
        name += std::to_string(count_) + "-" + step + ".png";
        const auto file = folder_ / name;
        if (image && screen_driver::savePng(*image, file))
            std::printf("  %s\n", file.c_str());
        else
            std::printf("  (no screenshot for %s: the window could not be read)\n", step.c_str());
    }

private:
    std::filesystem::path folder_;
    int count_ = 0;
};

// Makes the folder the home and data folder of the programs started from here on.
void takeForHome(const std::filesystem::path& home) {
    for (const auto& [variable, value] : historyHome(home))
        setenv(variable.c_str(), value->c_str(), 1);
}

// A letter of the drill other than the one asked.
char wrongLetterFor(char asked) {
    return asked == 'a' ? 'b' : 'a';
}

int fail(const char* what) {
    std::fprintf(stderr, "demonstration stopped: %s\n", what);
    return 1;
}

// Ends the drill with ESC and OK, through its final score to the program's end.
int quitDrill(DrillSession& session, Screenshots& shots, const std::string& prefix) {
    const auto box = openConfirmation(session);
    if (!box)
        return fail("ESC showed no confirmation box");
    shots.save(session.captureScreen(), prefix + "confirmation-box");
    if (!answerConfirmation(session, *box, XK_Return))
        return fail("the confirmation box did not close on Return");

    const auto final = waitForFinalScreen(session);
    shots.save(session.captureAsShown(), prefix + "final-score");
    if (!final)
        return fail("the final score did not fill the window");
    const auto status = session.program().waitForExit(exitTimeout);
    if (!status)
        return fail("the program did not end after the final score");
    std::printf("The program ended with status %d.\n", *status);
    return *status;
}

// The first drill, from the intro to the final score; the window's screenshots as the screen
// shows it, at the density the program draws at.
int playToQuit(DrillSession& session, const std::filesystem::path& programOutput,
               Screenshots& shots) {
    std::printf("Kestrova runs on virtual display %s (its output goes to %s); screenshots:\n",
                session.displayName().c_str(), programOutput.c_str());
    if (!waitForFramedWindow(session))
        return fail("the window never showed its frame");
    shots.save(session.captureAsShown(), "intro");

    auto question = waitForQuestion(session, 0);
    if (!question)
        return fail("no question showed");
    shots.save(session.captureAsShown(), "first-question");

    for (int i = 1; i <= rightAnswers; ++i) {
        const auto seen = answer(session, question->letter, {MarkShape::Tick, MarkColour::Blue});
        shots.save(seen.window, "right-answer-" + std::to_string(i));
        question = waitForQuestion(session, question->letter);
        if (!question)
            return fail("no next question showed");
    }
    shots.save(session.captureAsShown(), "next-question");

    const auto wrong =
        answer(session, wrongLetterFor(question->letter), {MarkShape::Cross, MarkColour::Red});
    shots.save(wrong.window, "wrong-answer");
    question = waitForQuestion(session, question->letter);
    if (!question)
        return fail("no question showed after the wrong answer");
    return quitDrill(session, shots, "");
}

// The characters drill: a code typed whole from the hints, the next typed in part, then a wrong
// letter in place of a lit one, the code retyped, and ESC with OK.
int playCharacters(DrillSession& session, const std::filesystem::path& programOutput,
                   Screenshots& shots) {
    std::printf("The characters drill (its output goes to %s); each letter waits for its hint, "
                "about 13 s; screenshots:\n",
                programOutput.c_str());
    if (!waitForFramedWindow(session))
        return fail("the characters window never showed its frame");
    shots.save(session.captureAsShown(), "characters-intro");

    const auto whole = typeCharacterFromHints(session);
    if (!whole)
        return fail("a character's code was not typed whole from its hints");
    std::printf("  (typed %s, a whole code)\n", whole->letters.c_str());

    const auto part = typeCodeInPart(session);
    if (!part)
        return fail("no code was left typed in part");
    shots.save(session.captureAsShown(), "character-half-typed");

    const auto wrong = typeWrongLetter(session);
    if (!wrong)
        return fail("no wrong letter changed the score");
    shots.save(wrong->seen.window, "character-wrong-letter");
    if (!wrong->spellingShown)
        return fail("the code was not spelt out after the wrong letter");
    shots.save(session.captureAsShown(), "character-code-spelt-out");
    if (!retypeMissedCode(session))
        return fail("the missed code could not be retyped from its lit keys");
    shots.save(session.captureAsShown(), "character-after-retyping");

    return quitDrill(session, shots, "characters-");
}

// The shapes drill: a few shapes, each typed from its hint as asked, then a wrong letter, the
// right one shown and typed, and ESC with OK.
int playShapes(DrillSession& session, const std::filesystem::path& programOutput,
               Screenshots& shots) {
    std::printf("The shapes drill (its output goes to %s); each letter waits for its hint, "
                "about 13 s; screenshots:\n",
                programOutput.c_str());
    if (!waitForFramedWindow(session))
        return fail("the shapes window never showed its frame");
    for (int shape = 1; shape <= rightAnswers; ++shape) {
        const auto question = waitForQuestion(session, 0, hintTimeout);
        if (!question)
            return fail("no key lit at a shape's hint");
        shots.save(session.captureAsShown(), "shape-asked-" + std::to_string(shape));
        if (!answer(session, question->letter, {MarkShape::Tick, MarkColour::Blue}).scoreChanged)
            return fail("a shape's letter scored nothing");
        const auto unlit = screen_driver::pollFor(paintTimeout, progressPollInterval, [&] {
            const auto window = session.capture();
            return window && readLitKeys(*window, charactersKeyboardArea).keys.empty()
                       ? std::optional(true)
                       : std::nullopt;
        });
        if (!unlit)
            return fail("the next shape's keyboard stayed lit");
    }
    const auto missed = waitForQuestion(session, 0, hintTimeout);
    if (!missed)
        return fail("no key lit at a shape's hint");
    answer(session, wrongLetterFor(missed->letter), {MarkShape::Cross, MarkColour::Red});
    const auto shown = screen_driver::pollFor(paintTimeout, progressPollInterval, [&] {
        const auto window = session.capture();
        return window && inkIn(*window, missArea, fuchsia) > 0 ? std::optional(true) : std::nullopt;
    });
    if (!shown)
        return fail("the right letter did not show after a wrong one");
    shots.save(session.captureAsShown(), "shape-miss");
    if (!session.pressKey(static_cast<unsigned long>(missed->letter)))
        return fail("the right letter could not be typed");
    return quitDrill(session, shots, "shapes-");
}

// The characters drill in Quick codes: a code typed whole from the hints, then a wrong letter
// with the Quick code explained, the code retyped, and ESC with OK.
int playQuick(DrillSession& session, const std::filesystem::path& programOutput,
              Screenshots& shots) {
    std::printf("The characters drill in Quick codes (its output goes to %s); screenshots:\n",
                programOutput.c_str());
    if (!waitForFramedWindow(session))
        return fail("the Quick codes window never showed its frame");
    if (!typeCharacterFromHints(session))
        return fail("a Quick code was not typed whole from its hints");
    const auto wrong = typeWrongLetter(session);
    if (!wrong || !wrong->spellingShown)
        return fail("no wrong Quick letter showed the code explained");
    shots.save(session.captureAsShown(), "quick-code-spelt-out");
    if (!retypeMissedCode(session))
        return fail("the missed Quick code could not be retyped from its lit keys");
    return quitDrill(session, shots, "quick-");
}

// The progress window's radicals page as it opens, then its characters page after Tab.
int showProgressPages(DrillSession& session, Screenshots& shots) {
    const auto painted = screen_driver::pollFor(progressFrameTimeout, progressPollInterval, [&] {
        const auto window = session.capture();
        return window && isProgressPainted(*window) ? std::optional(true) : std::nullopt;
    });
    if (!painted)
        return fail("the progress window never showed its first frame");
    shots.save(session.captureAsShown(), "progress-radicals");

    if (!session.pressKey(XK_Tab))
        return fail("Tab could not be sent to the progress window");
    const auto turned = screen_driver::pollFor(progressFrameTimeout, progressPollInterval, [&] {
        const auto window = session.capture();
        return window && showsCharactersPage(*window) ? std::optional(true) : std::nullopt;
    });
    if (!turned)
        return fail("Tab did not turn the progress window to its characters page");
    shots.save(session.captureAsShown(), "progress-characters");

    if (!session.requestClose())
        return fail("the progress window could not be asked to close");
    const auto status = session.program().waitForExit(exitTimeout);
    if (!status)
        return fail("the progress window's program did not end when its window was closed");
    return *status;
}

// The final score as the summary shows it.
std::string summaryScore(const screen_driver::Image& window) {
    const NumberReader reader(messageFont);
    return reader.trailingNumber(window, summaryScoreLine(reader.lineHeight()));
}

int playToGraduation(const std::string& program, Screenshots& shots) {
    const auto programOutput = shots.file("kestrova-graduation.log");
    DrillSession session(program, Desktop::x11, programOutput, startTimeout);
    std::printf("A second drill (output in %s), every lit key typed as soon as it shows, "
                "through to graduation:\n",
                programOutput.c_str());
    const auto question = waitForQuestion(session, 0);
    if (!question)
        return fail("no question showed");
    const auto graduated = playToGraduation(session, *question, [](int answers) {
        if (answers % progressEvery == 0)
            std::printf("  %d right answers\n", answers);
    });
    if (!graduated)
        return fail("a question did not follow an answer");
    std::printf("Graduated after %d answers; the summary reads a final score of %s.\n",
                graduated->answers, summaryScore(graduated->window).c_str());
    shots.save(graduated->window, "graduation-summary");

    if (!session.requestClose())
        return fail("the window could not be asked to close");
    const auto status = session.program().waitForExit(exitTimeout);
    if (!status)
        return fail("the program did not end when its window was closed");
    std::printf("The window was closed; the program ended with status %d.\n", *status);
    return *status;
}

const ProgramWindow& charactersWindow() {
    static const ProgramWindow window{{"--characters"}, charactersLayout, std::nullopt};
    return window;
}
const ProgramWindow& shapesWindow() {
    static const ProgramWindow window{{"--shapes"}, shapesLayout, std::nullopt};
    return window;
}
const ProgramWindow& quickWindow() {
    static const ProgramWindow window{{"--characters", "--quick"}, quickLayout, std::nullopt};
    return window;
}
const ProgramWindow& progressWindow() {
    static const ProgramWindow window{{"--progress"}, progressWindowLayout(), std::nullopt};
    return window;
}

// Each window the demonstration opens, on Linux or under Wine, one after the other: the first
// drill, (on Linux) the drill to graduation, the characters drill, in Cangjie and in Quick codes,
// and the progress window.
template <typename Where>
int playEveryWindow(const std::string& program, const Where& where, bool toGraduation,
                    Screenshots& shots) {
    {
        const auto programOutput = shots.file("kestrova.log");
        DrillSession session(program, where, programOutput, startTimeoutOn(where));
        if (const int status = playToQuit(session, programOutput, shots); status != 0)
            return status;
    }
    if (toGraduation) {
        if (const int status = playToGraduation(program, shots); status != 0)
            return status;
    }
    {
        const auto programOutput = shots.file("kestrova-characters.log");
        DrillSession session(program, where, programOutput, startTimeoutOn(where),
                             charactersWindow());
        if (const int status = playCharacters(session, programOutput, shots); status != 0)
            return status;
    }
    {
        const auto programOutput = shots.file("kestrova-quick.log");
        DrillSession session(program, where, programOutput, startTimeoutOn(where), quickWindow());
        if (const int status = playQuick(session, programOutput, shots); status != 0)
            return status;
    }
    {
        const auto programOutput = shots.file("kestrova-shapes.log");
        DrillSession session(program, where, programOutput, startTimeoutOn(where), shapesWindow());
        if (const int status = playShapes(session, programOutput, shots); status != 0)
            return status;
    }
    DrillSession session(program, where, shots.file("kestrova-progress.log"), startTimeoutOn(where),
                         progressWindow());
    return showProgressPages(session, shots);
}

// The Windows program under Wine at each density, its screenshots in a folder of their own;
// the history starts empty at each.
int playOnWindows(const WineRun& wine, const std::string& program,
                  const std::filesystem::path& folder) {
    for (const int dpi : {96, 192}) {
        const WineRun atDensity{wine.wrapper, wine.prefix, dpi};
        // Telling the density makes the prefix where it is new, so that its data folder is there
        // to be emptied.
        screen_driver::setWineDpi(atDensity);
        std::filesystem::remove_all(screen_driver::roamingAppData(wine.prefix) / "Kestrova");
        Screenshots shots(folder / (std::to_string(dpi) + "dpi"));
        std::printf("At %d dpi:\n", dpi);
        if (const int status = playEveryWindow(program, atDensity, false, shots); status != 0)
            return status;
    }
    std::printf("Screenshots are in %s\n", std::filesystem::absolute(folder).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool windows = argc == 6 && std::string(argv[1]) == "--windows";
    if (argc != 3 && !windows) {
        std::fprintf(stderr,
                     "usage: %s PROGRAM SCREENSHOT_FOLDER\n"
                     "       %s --windows WINE_WRAPPER WINE_PREFIX PROGRAM.exe SCREENSHOT_FOLDER\n",
                     argv[0], argv[0]);
        return 2;
    }
    // Qt draws the digits the summary is read with; the demonstration itself shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        if (windows)
            return playOnWindows(WineRun{argv[2], argv[3]}, argv[4], argv[5]);
        Screenshots shots(argv[2]);
        const scratch::TemporaryFolder home;
        takeForHome(home.path());
        const int status = playEveryWindow(argv[1], Desktop::x11, true, shots);
        std::printf("Screenshots are in %s\n", std::filesystem::absolute(argv[2]).c_str());
        return status;
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}
