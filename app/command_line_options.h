#pragma once

#include "app/command_line.h"

#include <array>
#include <string_view>

// The options of the command line: what the reading and the help both know of each.
namespace command_line {

enum class OptionId {
    help,
    version,
    characters,
    shapes,
    grade,
    cangjie,
    quick,
    practice,
    focus,
    typing,
    test,
    exportHistory,
    history,
    progress,
    card
};

struct Option {
    OptionId id;
    // A one-letter name is written after one dash, a longer one after two.
    std::array<std::string_view, 2> names;
    // Empty for an option that takes no value.
    std::string_view valueName;
    std::string_view description;
    // The offer's flag that an option reading the history needs; null for the drill's own.
    bool Offer::*offeredBy = nullptr;
};

// Every option, in the order the help lists them.
inline constexpr std::array options{
    Option{OptionId::help, {"h", "help"}, {}, "Show this help and exit."},
    Option{OptionId::version, {"v", "version"}, {}, "Show the version and exit."},
    Option{OptionId::characters,
           {"characters"},
           {},
           "Open the characters drill instead: type each character shown by its Cangjie code, "
           "letter by letter, starting with the first school grade."},
    Option{OptionId::shapes,
           {"shapes"},
           {},
           "Open the auxiliary shapes drill instead: type the letter of each shape shown, with "
           "its example characters, the shapes of a letter group once the radical drill's "
           "history knows the radicals of the group before."},
    Option{OptionId::grade,
           {"grade"},
           "N",
           "With --characters, drill the characters of school grade N alone (1 to 6)."},
    Option{OptionId::cangjie,
           {"cangjie"},
           "N",
           "With --characters, --typing or --test, the codes of Cangjie version N (3 or 5; 3 "
           "when not given); with --shapes or --card, the shapes of that version."},
    Option{OptionId::quick,
           {"quick"},
           {},
           "With --characters, --typing or --test, Quick codes instead: the first and last "
           "letters of the Cangjie 3 code."},
    Option{OptionId::practice,
           {"practice"},
           {},
           "Open the radical drill in practice: the same window and rules, each radical chosen "
           "from the whole history, the weak, slow and confused ones more often, and the focus "
           "named in one line at the top.",
           // It reads the history as the progress window does.
           &Offer::progress},
    Option{OptionId::focus,
           {"focus"},
           "LIST",
           "With --practice, ask only the radicals in LIST, given as radicals or their letters "
           "(such as 心尸山 or psu).",
           &Offer::progress},
    Option{OptionId::typing,
           {"typing"},
           {},
           "Open the typing window instead: type a text by Cangjie codes, choosing among each "
           "code's characters, timed in characters a minute. A FILE named after the options, "
           "UTF-8 text, is typed instead of the built-in text. Takes --cangjie N and --quick."},
    Option{OptionId::test,
           {"test"},
           {},
           "Take the clerical typing test in the typing window: five minutes, characters a "
           "minute after deducting one more for each wrong character, passed at 20 (and 30)."},
    Option{OptionId::exportHistory,
           {"export"},
           "FILE",
           "Write every recorded question to FILE as CSV, and exit.",
           &Offer::exportHistory},
    Option{OptionId::history,
           {"history"},
           "FILE",
           "With --export, read the history from FILE instead of the user's own; FILE is "
           "never written nor moved, even when damaged.",
           &Offer::exportHistory},
    Option{OptionId::progress,
           {"progress"},
           {},
           "Open the progress window instead of the drill: every drill's score, each radical's "
           "share of right answers and median time, the radicals most often confused, and the "
           "totals. It reads the history and never writes it.",
           &Offer::progress},
    Option{OptionId::card,
           {"card"},
           "FILE",
           "Write the reference card to FILE and exit: the keyboard with each letter's radical "
           "and auxiliary shapes on its key, and the shapes in example characters; as PNG, an "
           "A4 page at 300 dpi, or as SVG, by the ending of FILE's name."},
};

// Whether the offer holds the option.
inline bool offered(const Option& option, Offer offer) {
    return !option.offeredBy || offer.*option.offeredBy;
}

} // namespace command_line
