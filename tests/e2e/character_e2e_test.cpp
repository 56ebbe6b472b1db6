// Plays the characters drill (kestrova --characters) of the real program through real key events
// on Xvfb, in a Wayland compositor shown there, and the Windows program's under Wine where it is
// built, reading nothing but the pixels of its window: the hint key lit at power 35 names the
// next letter of the code, the slots and the score show it judged, a wrong letter shows the
// cross and the code spelt out, the code is retyped from its lit keys before the next
// character, and ESC with OK ends the drill on the final score. The history the drill wrote is
// then read back with --export: its character questions hold what was typed.

// GoogleTest first: Xlib's headers define None as a macro, which GoogleTest also uses as a name.
#include <gtest/gtest.h>

#include "tools/drill_screen/character_actions.h"
#include "tools/screen_driver/polling.h"
#include "tools/screen_driver/wine_program.h"
#include "tools/temporary_folder/temporary_folder.h"

#include "characters/character_table.h"

#include <X11/keysym.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace drill_screen;

constexpr auto exportTimeout = 60s;

// One row of the export, by column name.
using CsvRow = std::map<std::string, std::string>;

// The fields of one line of RFC 4180 text; a quoted field may hold commas, and "" for a quote.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// The rows of the export whose kind is character, in their order.
std::vector<CsvRow> characterRowsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> header;
    std::vector<CsvRow> rows;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto fields = fieldsOf(line);
        if (header.empty()) {
            header = fields;
            continue;
        }
        CsvRow row;
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i)
            row[header[i]] = fields[i];
        if (row["kind"] == "character")
            rows.push_back(row);
    }
    return rows;
}

// The one character a UTF-8 text holds, or 0.
char32_t characterOf(const std::string& text) {
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() != length)
        return 0;
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        character = (character << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return character;
}

// The letters are one of the character's Cangjie 3 codes in the built-in table.
bool isCodeOf(const std::string& characterText, const std::string& letters) {
    const characters::CharacterEntry* entry = characters::findCharacter(characterOf(characterText));
    if (!entry)
        return false;
    const auto codes = characters::codesOf(*entry, characters::CangjieVersion::Three);
    return std::any_of(codes.begin(), codes.end(), [&](const characters::CodeSlot& code) {
        return characters::lettersOf(code) == letters;
    });
}

// Where the drill runs, how its history is kept and read back.
class CharacterDrillProgram {
public:
    virtual ~CharacterDrillProgram() = default;
    virtual std::unique_ptr<DrillSession> start() = 0;
    // Runs the program with --export target after the drill; its exit status.
    virtual int exportTo(const std::filesystem::path& target,
                         const std::filesystem::path& output) = 0;
    // Whether a key typed into the window behind its box is dropped. Qt drops it; Windows (and
    // Wine) moves the focus of a window disabled by its box to the box, where ESC cancels it.
    virtual bool dropsKeysBehindTheBox() const = 0;

protected:
    static const ProgramWindow& charactersWindow() {
        static const ProgramWindow window{{"--characters"}, charactersLayout, std::nullopt};
        return window;
    }
    static int exitStatusOf(screen_driver::ChildProcess& program) {
        return program.waitForExit(exportTimeout).value_or(-1);
    }
};

// The Linux program on X11 or Wayland, its history in a data folder of the test's own.
class LinuxProgram final : public CharacterDrillProgram {
public:
    explicit LinuxProgram(Desktop desktop) : desktop_(desktop) {}
    // On Wayland the test's keys reach the window with the focus alone, the box's while it is
    // open: nothing is typed behind it there.
    bool dropsKeysBehindTheBox() const override { return desktop_ == Desktop::x11; }
    std::unique_ptr<DrillSession> start() override {
        ProgramWindow window = charactersWindow();
        window.dataHome = dataHome.path();
        return std::make_unique<DrillSession>(KESTROVA_PROGRAM, desktop_, std::nullopt,
                                              std::chrono::seconds(20), window);
    }
    int exportTo(const std::filesystem::path& target,
                 const std::filesystem::path& output) override {
        screen_driver::ChildProcess program(KESTROVA_PROGRAM, {"--export", target.string()},
                                            {{"XDG_DATA_HOME", dataHome.path().string()},
                                             {"DISPLAY", std::nullopt},
                                             {"WAYLAND_DISPLAY", std::nullopt}},
                                            output);
        return exitStatusOf(program);
    }

private:
    Desktop desktop_;
    scratch::TemporaryFolder dataHome;
};

#ifdef KESTROVA_WINDOWS_PROGRAM
// The Windows program under Wine with a window manager, its history in the test prefix's
// application data, emptied before the drill.
class WindowsProgram final : public CharacterDrillProgram {
public:
    bool dropsKeysBehindTheBox() const override { return false; }
    std::unique_ptr<DrillSession> start() override {
        if (!std::filesystem::exists(KESTROVA_WINDOWS_PROGRAM))
            throw std::runtime_error("no Windows program at " KESTROVA_WINDOWS_PROGRAM);
        // Telling the density makes the prefix where it is new, so its data folder can be
        // emptied before the program starts.
        screen_driver::setWineDpi(wine);
        std::filesystem::remove_all(screen_driver::roamingAppData(wine.prefix) / "Kestrova");
        return std::make_unique<DrillSession>(KESTROVA_WINDOWS_PROGRAM, wine, std::nullopt,
                                              std::chrono::seconds(120), charactersWindow());
    }
    int exportTo(const std::filesystem::path& target,
                 const std::filesystem::path& output) override {
        // Arguments reach the program in UTF-8, the locale Wine reads them in.
        screen_driver::ChildProcess program(wine.wrapper.string(),
                                            {wine.prefix.string(), KESTROVA_WINDOWS_PROGRAM,
                                             "--export", screen_driver::onDriveZ(target)},
                                            {{"LC_ALL", "C.UTF-8"}}, output);
        return exitStatusOf(program);
    }

private:
    const screen_driver::WineRun wine{KESTROVA_WINE_WRAPPER, KESTROVA_WINE_PREFIX};
};
#endif

using ProgramMaker = std::unique_ptr<CharacterDrillProgram> (*)();

class CharactersThroughTheWindow : public testing::TestWithParam<ProgramMaker> {};

TEST_P(CharactersThroughTheWindow, TypesACodeFromTheHintsMissesALetterAndKeepsBoth) {
    const auto program = GetParam()();
    std::string typedWhole;
    WrongLetterTyped wrong;
    {
        const auto session = program->start();
        const auto opened = waitForFramedWindow(*session);
        ASSERT_TRUE(opened) << "the window never showed its frame";
        EXPECT_EQ(opened->width(), clientSize.width);
        EXPECT_EQ(opened->height(), clientSize.height);
        EXPECT_TRUE(readLitKeys(*opened, charactersKeyboardArea).keys.empty())
            << "a key is lit before the first question";

        const auto character = typeCharacterFromHints(*session);
        ASSERT_TRUE(character) << "a character's code was not typed whole from its hints";
        typedWhole = character->letters;
        std::printf("typed %s from the hints after %lld ms\n", typedWhole.c_str(),
                    session->elapsedMs());

        const auto missed = typeWrongLetter(*session);
        ASSERT_TRUE(missed) << "no wrong letter changed the score";
        wrong = *missed;
        if (session->showsEveryPaint()) {
            EXPECT_TRUE(wrong.seen.awaitedMarkSeen)
                << "typing " << wrong.typed << " for the lit letter showed no red cross";
        }
        EXPECT_TRUE(wrong.spellingShown) << "the code was not spelt out after a wrong letter";

        // The missed character stays until its code is retyped; then the next is asked, its
        // slots empty and the explanation gone.
        const auto retyped = retypeMissedCode(*session);
        ASSERT_TRUE(retyped) << "the missed code could not be retyped from its lit keys";
        std::printf("retyped %s after the miss\n", retyped->c_str());
        const auto next = screen_driver::pollFor(paintTimeout, 10ms, [&] {
            const auto window = session->capture();
            return window && !showsCodeSpelling(*window) && !slotShowsRightRadical(*window, 0)
                       ? std::optional(true)
                       : std::nullopt;
        });
        EXPECT_TRUE(next) << "no next character after the code was retyped";

        const auto box = openConfirmation(*session);
        ASSERT_TRUE(box) << "ESC showed no confirmation box";
        // The box is the window's own: ESC typed into the window behind it opens no other.
        if (program->dropsKeysBehindTheBox())
            session->pressKey(XK_Escape);
        ASSERT_TRUE(answerConfirmation(*session, *box, XK_Return))
            << "Return did not close the box";
        EXPECT_FALSE(session->findConfirmation())
            << "ESC typed into the window behind the box opened another";
        ASSERT_TRUE(waitForFinalScreen(*session)) << "the final score did not fill the window";
        const auto status = session->program().waitForExit(exitTimeout);
        ASSERT_TRUE(status) << "the program did not end after the final score";
        EXPECT_EQ(*status, 0);
    }

    const scratch::TemporaryFolder work;
    const auto exported = work / "questions.csv";
    ASSERT_EQ(program->exportTo(exported, work / "output.txt"), 0);
    const auto rows = characterRowsOf(exported);
    ASSERT_GE(rows.size(), 2u) << "the character questions are not in the history";

    const CsvRow& whole = rows[0];
    EXPECT_EQ(whole.at("answer"), "code");
    EXPECT_EQ(whole.at("right"), "1");
    EXPECT_EQ(whole.at("cangjie_version"), "3");
    EXPECT_EQ(whole.at("letters"), typedWhole);
    EXPECT_EQ(whole.at("wrong_position"), "");
    EXPECT_TRUE(isCodeOf(whole.at("character"), typedWhole))
        << typedWhole << " is not a code of " << whole.at("character");

    const CsvRow& missed = rows[1];
    EXPECT_EQ(missed.at("answer"), "letter");
    EXPECT_EQ(missed.at("right"), "0");
    EXPECT_EQ(missed.at("typed"), std::string(1, wrong.typed));
    EXPECT_EQ(missed.at("letters"), wrong.rightBefore);
    EXPECT_EQ(missed.at("wrong_position"), std::to_string(wrong.rightBefore.size()));
    EXPECT_NE(missed.at("character"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Linux, CharactersThroughTheWindow,
    testing::Values(ProgramMaker([]() -> std::unique_ptr<CharacterDrillProgram> {
                        return std::make_unique<LinuxProgram>(Desktop::x11);
                    }),
                    ProgramMaker([]() -> std::unique_ptr<CharacterDrillProgram> {
                        return std::make_unique<LinuxProgram>(Desktop::wayland);
                    })),
    [](const auto& info) { return std::string(info.index == 0 ? "x11" : "wayland"); });
#ifdef KESTROVA_WINDOWS_PROGRAM
INSTANTIATE_TEST_SUITE_P(
    Windows, CharactersThroughTheWindow,
    testing::Values(ProgramMaker([]() -> std::unique_ptr<CharacterDrillProgram> {
        return std::make_unique<WindowsProgram>();
    })),
    [](const auto&) { return std::string("wine"); });
#endif

} // namespace
