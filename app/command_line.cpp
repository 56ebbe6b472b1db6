// The arguments read into a request: the options and their values, the faults told with the
// usage, --help and --version answered on the spot.
#include "app/command_line.h"

#include "app/command_line_help.h"
#include "app/command_line_options.h"
#include "base/letters.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace command_line {

namespace {

constexpr std::string_view licenceNotice =
    "Copyright (C) 2026 The Kestrova developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

Request answered(int status, std::string output, std::string error = {}) {
    Request request;
    request.answer = Answer{status, std::move(output), std::move(error)};
    return request;
}

// A focus that names no radical: the practice was asked for, but for nothing it can ask.
constexpr int invalidFocusStatus = 2;

// One line saying what is wrong, then the usage, on standard error.
Request refused(std::string_view error, Offer offer, int status = EXIT_FAILURE) {
    return answered(status, {},
                    std::string(programName) + ": " + std::string(error) + "\n" + helpText(offer));
}

// The options found, with their values, and what was wrong with the arguments.
class Parse {
public:
    explicit Parse(Offer offer) : offer_(offer) {}

    void read(const std::vector<std::string>& arguments) {
        bool optionsEnded = false;
        for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
            const std::string_view text = *argument;
            if (optionsEnded || text.size() < 2 || text.front() != '-') {
                positional_.push_back(*argument);
            } else if (text == "--") {
                optionsEnded = true;
            } else if (text.starts_with("--")) {
                readLong(text, argument, arguments.end());
            } else {
                readShort(text, argument, arguments.end());
            }
        }
    }

    bool isSet(OptionId id) const { return std::ranges::find(found_, id) != found_.end(); }
    // The last value given to the option.
    const std::string& value(OptionId id) const { return values_[static_cast<std::size_t>(id)]; }
    const std::vector<std::string>& positional() const { return positional_; }

    // Empty when the arguments were read without fault.
    std::string error() const {
        if (!valueError_.empty())
            return valueError_;
        if (unknown_.size() == 1)
            return "Unknown option '" + unknown_.front() + "'.";
        if (unknown_.empty())
            return {};
        std::string listed;
        for (const std::string& name : unknown_)
            listed += (listed.empty() ? "" : ", ") + name;
        return "Unknown options: " + listed + ".";
    }

private:
    using Argument = std::vector<std::string>::const_iterator;

    const Option* find(std::string_view name) const {
        if (name.empty())
            return nullptr;
        for (const Option& option : options)
            if (offered(option, offer_) &&
                std::ranges::find(option.names, name) != option.names.end())
                return &option;
        return nullptr;
    }

    // Notes the option by that name as found; an unknown name is noted among the faults as it
    // was typed, with its dashes.
    const Option* take(std::string_view name, std::string_view dashes) {
        const Option* option = find(name);
        if (option)
            found_.push_back(option->id);
        else
            unknown_.push_back(std::string(dashes) + std::string(name));
        return option;
    }

    // --name, --name=value, or --name followed by its value.
    void readLong(std::string_view text, Argument& argument, Argument end) {
        const std::size_t assign = text.find('=');
        const Option* option =
            take(text.substr(2, assign == text.npos ? text.npos : assign - 2), "--");
        if (!option)
            return;
        if (option->valueName.empty()) {
            if (assign != text.npos)
                valueError_ =
                    "Unexpected value after '" + std::string(text.substr(0, assign)) + "'.";
        } else if (assign != text.npos) {
            setValue(*option, text.substr(assign + 1));
        } else {
            takeNextAsValue(*option, text, argument, end);
        }
    }

    // One or more one-letter options after a dash; one that takes a value takes the rest of
    // the argument (after an '=') or the next argument.
    void readShort(std::string_view text, Argument& argument, Argument end) {
        for (std::size_t at = 1; at < text.size(); ++at) {
            const Option* option = take(text.substr(at, 1), "-");
            if (!option)
                continue;
            const bool assigned = at + 1 < text.size() && text[at + 1] == '=';
            if (!option->valueName.empty()) {
                if (at + 1 < text.size())
                    setValue(*option, text.substr(assigned ? at + 2 : at + 1));
                else
                    takeNextAsValue(*option, text, argument, end);
                return;
            }
            if (assigned) {
                valueError_ =
                    "Unexpected value after '" + std::string(text.substr(0, at + 1)) + "'.";
                return;
            }
        }
    }

    void takeNextAsValue(const Option& option, std::string_view text, Argument& argument,
                         Argument end) {
        if (std::next(argument) == end) {
            valueError_ = "Missing value after '" + std::string(text) + "'.";
            return;
        }
        ++argument;
        setValue(option, *argument);
    }

    void setValue(const Option& option, std::string_view value) {
        values_[static_cast<std::size_t>(option.id)] = value;
    }

    Offer offer_;
    std::vector<OptionId> found_;
    std::array<std::string, options.size()> values_;
    std::vector<std::string> positional_;
    std::vector<std::string> unknown_;
    std::string valueError_;
};

// The whole text as a decimal number within first..last; none for anything else.
std::optional<int> numberWithin(std::string_view text, int first, int last) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < first || number > last)
        return std::nullopt;
    return number;
}

// A file named on the command line, read as UTF-8 whatever the system's narrow encoding
// (Windows' is its ANSI code page).
std::filesystem::path pathOf(const std::string& name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

// The characters drill's options, or the fault with them.
struct CharactersOptions {
    std::optional<CharactersRequest> request;
    std::string error;
};

bool typingAsked(const Parse& parse) {
    return parse.isSet(OptionId::typing) || parse.isSet(OptionId::test);
}

// The version --cangjie names, 3 when it is not given; none for another value.
std::optional<int> cangjieVersionOf(const Parse& parse) {
    if (!parse.isSet(OptionId::cangjie))
        return 3;
    const auto number = numberWithin(parse.value(OptionId::cangjie), 3, 5);
    if (number != 3 && number != 5)
        return std::nullopt;
    return number;
}

std::string invalidCangjieVersion(const Parse& parse) {
    return "Invalid Cangjie version '" + parse.value(OptionId::cangjie) + "': 3 or 5.";
}

CharactersOptions readCharactersOptions(const Parse& parse) {
    const bool characters = parse.isSet(OptionId::characters);
    const bool card = parse.isSet(OptionId::card);
    if (!characters && parse.isSet(OptionId::grade))
        return {{}, "'--grade' is an option of '--characters'."};
    if (!characters && !typingAsked(parse) && parse.isSet(OptionId::quick))
        return {{}, "'--quick' is an option of '--characters' and '--typing'."};
    if (!characters && !typingAsked(parse) && !parse.isSet(OptionId::shapes) && !card &&
        parse.isSet(OptionId::cangjie))
        return {{},
                "'--cangjie' is an option of '--characters', '--shapes', '--typing' and "
                "'--card'."};
    if (characters && card)
        return {{}, "'--card' writes a file and opens no drill: leave out '--characters'."};
    if (parse.isSet(OptionId::quick) && parse.isSet(OptionId::cangjie))
        return {{}, "'--quick' drills Quick codes, which take no '--cangjie' version."};
    if (!characters)
        return {};
    CharactersRequest request;
    if (parse.isSet(OptionId::grade)) {
        request.grade = numberWithin(parse.value(OptionId::grade), 1, 6);
        if (!request.grade)
            return {{}, "Invalid grade '" + parse.value(OptionId::grade) + "': 1 to 6."};
    }
    const std::optional<int> version = cangjieVersionOf(parse);
    if (!version)
        return {{}, invalidCangjieVersion(parse)};
    request.cangjieVersion = *version;
    request.quick = parse.isSet(OptionId::quick);
    return {request, {}};
}

// The typing window's options, or the fault with them.
struct TypingOptions {
    std::optional<TypingRequest> request;
    std::string error;
};

TypingOptions readTypingOptions(const Parse& parse) {
    if (!typingAsked(parse))
        return {};
    if (parse.isSet(OptionId::characters) || parse.isSet(OptionId::practice) ||
        parse.isSet(OptionId::shapes))
        return {{}, "'--typing' and the drills are separate windows: choose one."};
    if (parse.isSet(OptionId::card))
        return {{}, "'--card' writes a file and opens no window: leave out '--typing'."};
    if (parse.positional().size() > 1)
        return {{}, "unexpected argument '" + parse.positional()[1] + "'"};
    TypingRequest request;
    if (!parse.positional().empty())
        request.file = pathOf(parse.positional().front());
    const std::optional<int> version = cangjieVersionOf(parse);
    if (!version)
        return {{}, invalidCangjieVersion(parse)};
    request.cangjieVersion = *version;
    request.quick = parse.isSet(OptionId::quick);
    request.clericalTest = parse.isSet(OptionId::test);
    return {request, {}};
}

// The shapes drill's options, or the fault with them.
struct ShapesOptions {
    std::optional<ShapesRequest> request;
    std::string error;
};

ShapesOptions readShapesOptions(const Parse& parse) {
    if (!parse.isSet(OptionId::shapes))
        return {};
    if (parse.isSet(OptionId::characters) || parse.isSet(OptionId::practice))
        return {{},
                "'--shapes' is a drill of its own: choose one of '--shapes', "
                "'--characters' and '--practice'."};
    const std::optional<int> version = cangjieVersionOf(parse);
    if (!version)
        return {{}, invalidCangjieVersion(parse)};
    return {ShapesRequest{.cangjieVersion = *version}, {}};
}

// The letters a --focus value names: radicals, or letters in either case, in UTF-8; none when
// anything in it is neither or it names nothing. Repeats are kept once.
std::optional<std::u16string> focusLetters(std::string_view named) {
    std::u16string letters;
    for (std::size_t at = 0; at < named.size();) {
        const auto lead = static_cast<unsigned char>(named[at]);
        char16_t letter = 0;
        if (lead < 0x80) {
            letter = LetterTable.find(asciiLower(lead)) == std::u16string::npos ? char16_t{0}
                                                                                : asciiLower(lead);
            at += 1;
        } else if ((lead & 0xF0) == 0xE0 && at + 2 < named.size() &&
                   (named[at + 1] & 0xC0) == 0x80 && (named[at + 2] & 0xC0) == 0x80) {
            // Every radical lies in the three-byte range of UTF-8.
            const auto unit = static_cast<char16_t>(
                ((lead & 0x0F) << 12) | ((static_cast<unsigned char>(named[at + 1]) & 0x3F) << 6) |
                (static_cast<unsigned char>(named[at + 2]) & 0x3F));
            letter = letterOf(unit);
            at += 3;
        }
        if (letter == 0)
            return std::nullopt;
        if (letters.find(letter) == std::u16string::npos)
            letters += letter;
    }
    if (letters.empty())
        return std::nullopt;
    return letters;
}

// The practice's options, or the fault with them and the status it ends with.
struct PracticeOptions {
    std::optional<PracticeRequest> request;
    std::string error;
    int status = EXIT_FAILURE;
};

PracticeOptions readPracticeOptions(const Parse& parse) {
    const bool practice = parse.isSet(OptionId::practice);
    if (!practice && parse.isSet(OptionId::focus))
        return {{}, "'--focus' is an option of '--practice'."};
    if (!practice)
        return {};
    if (parse.isSet(OptionId::characters))
        return {{}, "'--practice' and '--characters' are two drills: choose one."};
    PracticeRequest request;
    if (parse.isSet(OptionId::focus)) {
        const std::optional<std::u16string> letters = focusLetters(parse.value(OptionId::focus));
        if (!letters)
            return {{},
                    "Invalid focus '" + parse.value(OptionId::focus) +
                        "': radicals or their letters, such as 心尸山 or psu.",
                    invalidFocusStatus};
        request.focus = *letters;
    }
    return {request, {}};
}

} // namespace

Request read(const std::vector<std::string>& arguments, Offer offer) {
    Parse parse(offer);
    parse.read(arguments);
    if (const std::string error = parse.error(); !error.empty())
        return refused(error, offer);
    if (parse.isSet(OptionId::help))
        return answered(EXIT_SUCCESS, helpText(offer));
    if (parse.isSet(OptionId::version))
        return answered(EXIT_SUCCESS, std::string(programName) + " " + KESTROVA_VERSION + "\n" +
                                          std::string(licenceNotice));
    if (!parse.positional().empty() && !typingAsked(parse))
        return refused("unexpected argument '" + parse.positional().front() + "'", offer);
    TypingOptions typing = readTypingOptions(parse);
    if (!typing.error.empty())
        return refused(typing.error, offer);
    CharactersOptions characters = readCharactersOptions(parse);
    if (!characters.error.empty())
        return refused(characters.error, offer);
    PracticeOptions practice = readPracticeOptions(parse);
    if (!practice.error.empty())
        return refused(practice.error, offer, practice.status);
    ShapesOptions shapes = readShapesOptions(parse);
    if (!shapes.error.empty())
        return refused(shapes.error, offer);
    if (parse.isSet(OptionId::history) && !parse.isSet(OptionId::exportHistory))
        return refused("'--history' is an option of '--export'.", offer);
    Request request;
    request.characters = characters.request;
    request.practice = practice.request;
    request.shapes = shapes.request;
    request.typing = typing.request;
    if (parse.isSet(OptionId::exportHistory))
        request.exportFile = pathOf(parse.value(OptionId::exportHistory));
    if (parse.isSet(OptionId::history))
        request.historyFile = pathOf(parse.value(OptionId::history));
    request.progress = parse.isSet(OptionId::progress);
    if (parse.isSet(OptionId::card)) {
        const std::optional<int> version = cangjieVersionOf(parse);
        if (!version)
            return refused(invalidCangjieVersion(parse), offer);
        request.card = CardRequest{pathOf(parse.value(OptionId::card)), *version};
    }
    return request;
}

} // namespace command_line
