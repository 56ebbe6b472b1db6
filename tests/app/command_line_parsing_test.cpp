// The command line's reading: what each kind of argument asks, what is refused and how, and the
// help's layout, which the manual page is made from.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using command_line::Offer;
using command_line::read;

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// The path's name in UTF-8, as text GoogleTest prints.
std::string utf8Of(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
}

// Every refusal ends with status 1 but a focus that names no radical, with 2.
TEST(CommandLine, RefusesWhatItDoesNotKnowWithOneLineAndTheUsage) {
    struct Case {
        std::vector<std::string> arguments;
        Offer offer;
        std::string error;
        int status = 1;
    };
    const Case cases[] = {
        {{"--frobnicate"}, Offer::drillAndHistory, "kestrova: Unknown option '--frobnicate'."},
        {{"--frobnicate", "--zzz"},
         Offer::drillAndHistory,
         "kestrova: Unknown options: --frobnicate, --zzz."},
        // Named as typed: with their dashes, a short one alone, a long one without its value.
        {{"-hx"}, Offer::drillAndHistory, "kestrova: Unknown option '-x'."},
        {{"--bogus=3"}, Offer::drillAndHistory, "kestrova: Unknown option '--bogus'."},
        {{"-x", "--zzz"}, Offer::drillAndHistory, "kestrova: Unknown options: -x, --zzz."},
        {{"lesson.txt"}, Offer::drillAndHistory, "kestrova: unexpected argument 'lesson.txt'"},
        {{"--", "--help"}, Offer::drillAndHistory, "kestrova: unexpected argument '--help'"},
        {{"--export"}, Offer::drillAndHistory, "kestrova: Missing value after '--export'."},
        {{"--progress=1"},
         Offer::drillAndHistory,
         "kestrova: Unexpected value after '--progress'."},
        {{"-h=1"}, Offer::drillAndHistory, "kestrova: Unexpected value after '-h'."},
        // A value fault is told before unknown options.
        {{"--zzz", "--export"},
         Offer::drillAndHistory,
         "kestrova: Missing value after '--export'."},
        // Where the history cannot be read, its options are not there.
        {{"--progress"}, Offer::drillOnly, "kestrova: Unknown option '--progress'."},
        {{"--export", "out.csv"}, Offer::drillOnly, "kestrova: Unknown option '--export'."},
        {{"--progress"}, Offer::drillAndExport, "kestrova: Unknown option '--progress'."},
        {{"--history", "old.sqlite"}, Offer::drillOnly, "kestrova: Unknown option '--history'."},
        // The history to export goes with --export alone.
        {{"--history", "old.sqlite"},
         Offer::drillAndHistory,
         "kestrova: '--history' is an option of '--export'."},
        {{"--progress", "--history=old.sqlite"},
         Offer::drillAndHistory,
         "kestrova: '--history' is an option of '--export'."},
        // The characters drill's options go with --characters, and only with values it takes.
        {{"--grade", "2"},
         Offer::drillAndHistory,
         "kestrova: '--grade' is an option of '--characters'."},
        {{"--typing", "--grade", "2"},
         Offer::drillAndHistory,
         "kestrova: '--grade' is an option of '--characters'."},
        {{"--cangjie=5"},
         Offer::drillAndHistory,
         "kestrova: '--cangjie' is an option of '--characters', '--shapes', '--typing' and "
         "'--card'."},
        {{"--quick"},
         Offer::drillAndHistory,
         "kestrova: '--quick' is an option of '--characters' and '--typing'."},
        // The typing window's: one file at most, one window at a time.
        {{"--typing", "a.txt", "b.txt"},
         Offer::drillAndHistory,
         "kestrova: unexpected argument 'b.txt'"},
        {{"--test", "--characters"},
         Offer::drillAndHistory,
         "kestrova: '--typing' and the drills are separate windows: choose one."},
        {{"--typing", "--practice"},
         Offer::drillAndHistory,
         "kestrova: '--typing' and the drills are separate windows: choose one."},
        {{"--shapes", "--test"},
         Offer::drillAndHistory,
         "kestrova: '--typing' and the drills are separate windows: choose one."},
        {{"--typing", "--card", "card.png"},
         Offer::drillAndHistory,
         "kestrova: '--card' writes a file and opens no window: leave out '--typing'."},
        {{"--typing", "--quick", "--cangjie", "5"},
         Offer::drillAndHistory,
         "kestrova: '--quick' drills Quick codes, which take no '--cangjie' version."},
        {{"--test", "--cangjie", "4"},
         Offer::drillAndHistory,
         "kestrova: Invalid Cangjie version '4': 3 or 5."},
        // The shapes drill takes --cangjie alone, and is no other drill.
        {{"--shapes", "--grade", "2"},
         Offer::drillAndHistory,
         "kestrova: '--grade' is an option of '--characters'."},
        {{"--shapes", "--quick"},
         Offer::drillAndHistory,
         "kestrova: '--quick' is an option of '--characters' and '--typing'."},
        {{"--shapes", "--cangjie", "4"},
         Offer::drillAndHistory,
         "kestrova: Invalid Cangjie version '4': 3 or 5."},
        {{"--shapes", "--characters"},
         Offer::drillAndHistory,
         "kestrova: '--shapes' is a drill of its own: choose one of '--shapes', '--characters' "
         "and '--practice'."},
        {{"--practice", "--shapes"},
         Offer::drillAndHistory,
         "kestrova: '--shapes' is a drill of its own: choose one of '--shapes', '--characters' "
         "and '--practice'."},
        {{"--characters", "--quick", "--cangjie", "5"},
         Offer::drillAndHistory,
         "kestrova: '--quick' drills Quick codes, which take no '--cangjie' version."},
        {{"--characters", "--grade", "7"},
         Offer::drillAndHistory,
         "kestrova: Invalid grade '7': 1 to 6."},
        {{"--characters", "--grade=0"},
         Offer::drillAndHistory,
         "kestrova: Invalid grade '0': 1 to 6."},
        {{"--characters", "--grade", "+2"},
         Offer::drillAndHistory,
         "kestrova: Invalid grade '+2': 1 to 6."},
        {{"--characters", "--grade", "2x"},
         Offer::drillAndHistory,
         "kestrova: Invalid grade '2x': 1 to 6."},
        {{"--characters", "--grade="},
         Offer::drillAndHistory,
         "kestrova: Invalid grade '': 1 to 6."},
        {{"--characters", "--grade"},
         Offer::drillAndHistory,
         "kestrova: Missing value after '--grade'."},
        {{"--characters", "--cangjie", "4"},
         Offer::drillAndHistory,
         "kestrova: Invalid Cangjie version '4': 3 or 5."},
        {{"--characters", "--cangjie", "三"},
         Offer::drillAndHistory,
         "kestrova: Invalid Cangjie version '三': 3 or 5."},
        {{"--characters=1"},
         Offer::drillAndHistory,
         "kestrova: Unexpected value after '--characters'."},
        // The card takes a version, and none of the characters drill's other options.
        {{"--card", "card.png", "--cangjie", "4"},
         Offer::drillAndHistory,
         "kestrova: Invalid Cangjie version '4': 3 or 5."},
        {{"--card", "card.png", "--grade", "2"},
         Offer::drillAndHistory,
         "kestrova: '--grade' is an option of '--characters'."},
        {{"--card", "card.svg", "--characters"},
         Offer::drillAndHistory,
         "kestrova: '--card' writes a file and opens no drill: leave out '--characters'."},
        {{"--card"}, Offer::drillAndHistory, "kestrova: Missing value after '--card'."},
        // The practice's focus goes with --practice, and names radicals or letters alone.
        {{"--focus", "psu"},
         Offer::drillAndHistory,
         "kestrova: '--focus' is an option of '--practice'."},
        {{"--practice", "--characters"},
         Offer::drillAndHistory,
         "kestrova: '--practice' and '--characters' are two drills: choose one."},
        {{"--practice", "--focus", "心x"},
         Offer::drillAndHistory,
         "kestrova: Invalid focus '心x': radicals or their letters, such as 心尸山 or psu.",
         2},
        {{"--practice", "--focus=z"},
         Offer::drillAndHistory,
         "kestrova: Invalid focus 'z': radicals or their letters, such as 心尸山 or psu.",
         2},
        {{"--practice", "--focus="},
         Offer::drillAndHistory,
         "kestrova: Invalid focus '': radicals or their letters, such as 心尸山 or psu.",
         2},
        // A character that is no radical, and UTF-8 cut short.
        {{"--practice", "--focus", "我"},
         Offer::drillAndHistory,
         "kestrova: Invalid focus '我': radicals or their letters, such as 心尸山 or psu.",
         2},
        {{"--practice", "--focus", "\xe5\xbf"},
         Offer::drillAndHistory,
         "kestrova: Invalid focus '\xe5\xbf': radicals or their letters, such as 心尸山 or "
         "psu.",
         2},
        {{"--practice", "--focus"},
         Offer::drillAndHistory,
         "kestrova: Missing value after '--focus'."},
    };
    for (const Case& c : cases) {
        const auto request = read(c.arguments, c.offer);
        ASSERT_TRUE(request.answer) << c.error;
        EXPECT_EQ(request.answer->exitStatus, c.status) << c.error;
        EXPECT_EQ(request.answer->standardOutput, "") << c.error;
        const std::string& error = request.answer->standardError;
        EXPECT_EQ(firstLine(error), c.error);
        EXPECT_EQ(firstLine(error.substr(error.find('\n') + 1)), "Usage: kestrova [options]")
            << c.error;
    }
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
    struct Case {
        std::vector<std::string> arguments;
        std::string firstLine;
    };
    const Case cases[] = {
        {{"--help"}, "Usage: kestrova [options]"},
        {{"-h"}, "Usage: kestrova [options]"},
        {{"--h"}, "Usage: kestrova [options]"},
        // Help comes before the version, and before a stray argument is refused.
        {{"-vh"}, "Usage: kestrova [options]"},
        {{"lesson.txt", "--help"}, "Usage: kestrova [options]"},
        {{"--version"}, std::string("kestrova ") + KESTROVA_VERSION},
        {{"-v"}, std::string("kestrova ") + KESTROVA_VERSION},
    };
    for (const Case& c : cases) {
        const auto request = read(c.arguments, Offer::drillAndHistory);
        ASSERT_TRUE(request.answer) << c.firstLine;
        EXPECT_EQ(request.answer->exitStatus, 0);
        EXPECT_EQ(firstLine(request.answer->standardOutput), c.firstLine);
        EXPECT_EQ(request.answer->standardError, "");
    }
}

TEST(CommandLine, OptionsThatOpenSomethingElseAreHandedOn) {
    const auto none = read({}, Offer::drillOnly);
    EXPECT_FALSE(none.answer);
    EXPECT_FALSE(none.exportFile);
    EXPECT_FALSE(none.progress);

    const auto progress = read({"--progress"}, Offer::drillAndHistory);
    EXPECT_FALSE(progress.answer);
    EXPECT_TRUE(progress.progress);
    EXPECT_FALSE(progress.characters);

    struct CharactersCase {
        std::vector<std::string> arguments;
        std::optional<int> grade;
        int cangjieVersion;
        bool quick = false;
    };
    const CharactersCase characters[] = {
        {{"--characters"}, std::nullopt, 3},
        {{"--characters", "--grade", "1"}, 1, 3},
        {{"--grade=6", "--characters"}, 6, 3},
        {{"--characters", "--cangjie", "5"}, std::nullopt, 5},
        {{"--characters", "--cangjie=3", "--grade", "4"}, 4, 3},
        {{"--characters", "--cangjie", "5", "--cangjie", "3"}, std::nullopt, 3},
        {{"--characters", "--quick"}, std::nullopt, 3, true},
        {{"--quick", "--grade=2", "--characters"}, 2, 3, true},
    };
    for (const Offer offer : {Offer::drillOnly, Offer::drillAndHistory}) {
        for (const CharactersCase& c : characters) {
            const auto request = read(c.arguments, offer);
            EXPECT_FALSE(request.answer) << c.arguments.back();
            ASSERT_TRUE(request.characters) << c.arguments.back();
            EXPECT_EQ(request.characters->grade, c.grade) << c.arguments.back();
            EXPECT_EQ(request.characters->cangjieVersion, c.cangjieVersion) << c.arguments.back();
            EXPECT_EQ(request.characters->quick, c.quick) << c.arguments.back();
        }
    }

    struct ShapesCase {
        std::vector<std::string> arguments;
        int cangjieVersion;
    };
    const ShapesCase shapes[] = {
        {{"--shapes"}, 3},
        {{"--shapes", "--cangjie", "5"}, 5},
        {{"--cangjie=3", "--shapes"}, 3},
    };
    for (const Offer offer : {Offer::drillOnly, Offer::drillAndHistory}) {
        for (const ShapesCase& c : shapes) {
            const auto request = read(c.arguments, offer);
            EXPECT_FALSE(request.answer) << c.arguments.back();
            ASSERT_TRUE(request.shapes) << c.arguments.back();
            EXPECT_EQ(request.shapes->cangjieVersion, c.cangjieVersion) << c.arguments.back();
            EXPECT_FALSE(request.characters);
            EXPECT_FALSE(request.practice);
        }
    }
    EXPECT_FALSE(none.shapes);

    struct PracticeCase {
        std::vector<std::string> arguments;
        std::u16string focus;
    };
    const PracticeCase practices[] = {
        {{"--practice"}, u""},
        // Radicals or letters in either case, mixed, each kept once in the order given.
        {{"--practice", "--focus", "心尸山"}, u"psu"},
        {{"--focus=PsU", "--practice"}, u"psu"},
        {{"--practice", "--focus", "心p尸S"}, u"ps"},
        {{"--practice", "--focus", "日卜"}, u"ay"},
    };
    for (const PracticeCase& c : practices) {
        const auto request = read(c.arguments, Offer::drillAndHistory);
        EXPECT_FALSE(request.answer) << c.arguments.back();
        ASSERT_TRUE(request.practice) << c.arguments.back();
        EXPECT_TRUE(request.practice->focus == c.focus) << c.arguments.back();
        EXPECT_FALSE(request.characters);
    }
    EXPECT_FALSE(none.practice);
    EXPECT_FALSE(none.card);

    struct CardCase {
        std::vector<std::string> arguments;
        std::string file;
        int cangjieVersion;
    };
    const CardCase cards[] = {
        {{"--card", "card.png"}, "card.png", 3},
        {{"--cangjie", "5", "--card=卡.SVG"}, "卡.SVG", 5},
        {{"--card", "a.svg", "--cangjie=3"}, "a.svg", 3},
    };
    for (const CardCase& c : cards) {
        const auto request = read(c.arguments, Offer::drillAndHistory);
        EXPECT_FALSE(request.answer) << c.arguments.back();
        ASSERT_TRUE(request.card) << c.arguments.back();
        EXPECT_EQ(utf8Of(request.card->file), c.file);
        EXPECT_EQ(request.card->cangjieVersion, c.cangjieVersion);
        EXPECT_FALSE(request.characters);
    }

    struct TypingCase {
        std::vector<std::string> arguments;
        std::optional<std::string> file;
        int cangjieVersion = 3;
        bool quick = false;
        bool clericalTest = false;
    };
    const TypingCase typings[] = {
        {{"--typing"}, std::nullopt},
        {{"--typing", "課文.txt"}, "課文.txt"},
        {{"lesson.txt", "--typing", "--cangjie=5"}, "lesson.txt", 5},
        {{"--typing", "--quick", "--", "-a.txt"}, "-a.txt", 3, true},
        {{"--test"}, std::nullopt, 3, false, true},
        {{"--test", "--typing", "passage.txt"}, "passage.txt", 3, false, true},
    };
    for (const TypingCase& c : typings) {
        const auto request = read(c.arguments, Offer::drillOnly);
        EXPECT_FALSE(request.answer) << c.arguments.back();
        ASSERT_TRUE(request.typing) << c.arguments.back();
        EXPECT_EQ(request.typing->file ? std::optional(utf8Of(*request.typing->file))
                                       : std::nullopt,
                  c.file)
            << c.arguments.back();
        EXPECT_EQ(request.typing->cangjieVersion, c.cangjieVersion) << c.arguments.back();
        EXPECT_EQ(request.typing->quick, c.quick) << c.arguments.back();
        EXPECT_EQ(request.typing->clericalTest, c.clericalTest) << c.arguments.back();
        EXPECT_FALSE(request.characters);
    }
    EXPECT_FALSE(none.typing);

    struct Case {
        std::vector<std::string> arguments;
        std::string file;
    };
    const Case exports[] = {
        {{"--export", "out.csv"}, "out.csv"},
        {{"--export=out.csv"}, "out.csv"},
        // The value is the next argument, whatever it looks like; the last one counts.
        {{"--export", "-x"}, "-x"},
        {{"--export", "a.csv", "--export", "b.csv"}, "b.csv"},
        // A name in UTF-8 names the same file on Windows, whatever its code page.
        {{"--export", "\xe7\xb7\xb4\xe7\xbf\x92.csv"}, "\xe7\xb7\xb4\xe7\xbf\x92.csv"},
    };
    for (const Offer offer : {Offer::drillAndExport, Offer::drillAndHistory}) {
        for (const Case& c : exports) {
            const auto request = read(c.arguments, offer);
            EXPECT_FALSE(request.answer) << c.arguments.back();
            ASSERT_TRUE(request.exportFile) << c.arguments.back();
            EXPECT_EQ(utf8Of(*request.exportFile), c.file);
            EXPECT_FALSE(request.historyFile);
        }
        // The history to export, named in UTF-8 as the export's file is.
        const auto named = read({"--history", "\xe8\x88\x8a.sqlite", "--export", "out.csv"}, offer);
        EXPECT_FALSE(named.answer);
        ASSERT_TRUE(named.historyFile);
        EXPECT_EQ(utf8Of(*named.historyFile), "\xe8\x88\x8a.sqlite");
    }
}

TEST(CommandLine, HelpListsTheOfferedOptionsInItsColumns) {
    const std::string withHistory = R"(Usage: kestrova [options]
A drill for the 24 basic letters of the Cangjie input method: type the
letter that carries the radical shown. Without options, opens the
drill's window.

Options:
  -h, --help        Show this help and exit.
  -v, --version     Show the version and exit.
  --characters      Open the characters drill instead: type each character
                    shown by its Cangjie code, letter by letter, starting with
                    the first school grade.
  --shapes          Open the auxiliary shapes drill instead: type the letter of
                    each shape shown, with its example characters, the shapes of
                    a letter group once the radical drill's history knows the
                    radicals of the group before.
  --grade <N>       With --characters, drill the characters of school grade N
                    alone (1 to 6).
  --cangjie <N>     With --characters, --typing or --test, the codes of Cangjie
                    version N (3 or 5; 3 when not given); with --shapes or
                    --card, the shapes of that version.
  --quick           With --characters, --typing or --test, Quick codes instead:
                    the first and last letters of the Cangjie 3 code.
  --practice        Open the radical drill in practice: the same window and
                    rules, each radical chosen from the whole history, the weak,
                    slow and confused ones more often, and the focus named in
                    one line at the top.
  --focus <LIST>    With --practice, ask only the radicals in LIST, given as
                    radicals or their letters (such as 心尸山 or psu).
  --typing          Open the typing window instead: type a text by Cangjie
                    codes, choosing among each code's characters, timed in
                    characters a minute. A FILE named after the options, UTF-8
                    text, is typed instead of the built-in text. Takes --cangjie
                    N and --quick.
  --test            Take the clerical typing test in the typing window: five
                    minutes, characters a minute after deducting one more for
                    each wrong character, passed at 20 (and 30).
  --export <FILE>   Write every recorded question to FILE as CSV, and exit.
  --history <FILE>  With --export, read the history from FILE instead of the
                    user's own; FILE is never written nor moved, even when
                    damaged.
  --progress        Open the progress window instead of the drill: every
                    drill's score, each radical's share of right answers and
                    median time, the radicals most often confused, and the
                    totals. It reads the history and never writes it.
  --card <FILE>     Write the reference card to FILE and exit: the keyboard
                    with each letter's radical and auxiliary shapes on its key,
                    and the shapes in example characters; as PNG, an A4 page at
                    300 dpi, or as SVG, by the ending of FILE's name.
)";
    EXPECT_EQ(read({"--help"}, Offer::drillAndHistory).answer->standardOutput, withHistory);

    const std::string drillOnly = read({"--help"}, Offer::drillOnly).answer->standardOutput;
    EXPECT_NE(drillOnly.find("  -h, --help     Show this help and exit.\n"), std::string::npos)
        << drillOnly;
    EXPECT_EQ(drillOnly.find("--export"), std::string::npos);
    EXPECT_EQ(drillOnly.find("--progress"), std::string::npos);

    const std::string withExport = read({"--help"}, Offer::drillAndExport).answer->standardOutput;
    EXPECT_NE(withExport.find("  --export <FILE>   Write every recorded question to FILE as CSV, "
                              "and exit.\n"),
              std::string::npos)
        << withExport;
    EXPECT_EQ(withExport.find("--progress"), std::string::npos);
}

} // namespace
