#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's command line, read before anything needs a display. --help and --version are
// answered on the spot; an unknown option or a stray argument is refused with the usage.
//
// Options are read as GNU programs read them: long ones as --name or --name=value (a value
// may also follow as the next argument), short ones as -n, several after one dash (-hv); "--"
// ends the options.
namespace command_line {

// The program's name, as its usage and version give it.
inline constexpr std::string_view programName = "kestrova";

// Which of the options that read the history the program offers, beside the drill's own
// (--help and --version).
struct Offer {
    bool exportHistory = false;
    // --progress, and --practice with its --focus, which read the history into a window.
    bool progress = false;

    static const Offer drillOnly;
    static const Offer drillAndExport;
    static const Offer drillAndHistory;
};
inline constexpr Offer Offer::drillOnly{};
inline constexpr Offer Offer::drillAndExport{.exportHistory = true};
inline constexpr Offer Offer::drillAndHistory{.exportHistory = true, .progress = true};

// What the command line answers without the drill: the text for standard output and standard
// error, and the status to end with.
struct Answer {
    int exitStatus = 0;
    std::string standardOutput;
    std::string standardError;
};

// --characters: the characters drill instead of the radicals', with its options.
struct CharactersRequest {
    // --grade N: the one school grade drilled, 1 to 6; none to start at grade 1 and widen.
    std::optional<int> grade;
    // --cangjie N: the version of the codes, 3 or 5.
    int cangjieVersion = 3;
    // --quick: Quick codes instead of Cangjie codes.
    bool quick = false;
};

// --shapes: the auxiliary shapes drill instead of the radicals'.
struct ShapesRequest {
    // --cangjie N: the version whose shapes are drilled, 3 or 5.
    int cangjieVersion = 3;
};

// --practice: the radical drill with each letter chosen by the practice from the history.
struct PracticeRequest {
    // --focus LIST: the letters the practice keeps to ('a'..'y'), from radicals or letters;
    // empty for all of them.
    std::u16string focus;
};

// --typing [FILE] and --test: the typing window, with its options.
struct TypingRequest {
    // The text file to type; none for the built-in text.
    std::optional<std::filesystem::path> file;
    // --cangjie N: the version of the codes, 3 or 5.
    int cangjieVersion = 3;
    // --quick: Quick codes instead of Cangjie codes.
    bool quick = false;
    // --test: the clerical test's five minutes, scored with deductions.
    bool clericalTest = false;
};

// --card FILE: the reference card written to FILE instead of opening a window.
struct CardRequest {
    std::filesystem::path file;
    // --cangjie N: the version whose shapes it shows, 3 or 5.
    int cangjieVersion = 3;
};

// What the command line asks of the program. A new option adds its field here and its entry
// in the option table of command_line.cpp.
struct Request {
    // Set when the command line has been answered without the drill.
    std::optional<Answer> answer;
    // --export FILE: write the history's questions to FILE instead of opening the drill.
    std::optional<std::filesystem::path> exportFile;
    // --history FILE, with --export: the history to export instead of the user's.
    std::optional<std::filesystem::path> historyFile;
    // --progress: open the progress window, which shows the history, instead of the drill.
    bool progress = false;
    // --characters: open the characters drill's window instead of the radical drill's.
    std::optional<CharactersRequest> characters;
    // --shapes: open the auxiliary shapes drill's window instead of the radical drill's.
    std::optional<ShapesRequest> shapes;
    // --practice: the radical drill's window with the practice choosing its letters.
    std::optional<PracticeRequest> practice;
    // --typing or --test: the typing window instead of a drill.
    std::optional<TypingRequest> typing;
    // --card FILE: write the reference card and exit.
    std::optional<CardRequest> card;
};

// Reads the arguments after the program's name, in UTF-8 (on Windows too, where they come from
// the wide command line).
Request read(const std::vector<std::string>& arguments, Offer offer);

} // namespace command_line
