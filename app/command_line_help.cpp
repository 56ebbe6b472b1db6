// The help's text, as --help prints it and the manual page is made from it.
#include "app/command_line_help.h"

#include "app/command_line_options.h"

#include <algorithm>
#include <vector>

namespace command_line {

namespace {

constexpr std::string_view description =
    "A drill for the 24 basic letters of the Cangjie input method: type the\n"
    "letter that carries the radical shown. Without options, opens the\n"
    "drill's window.";

// The help's layout: each option's names in a column as wide as the longest names and one more
// (at most 50), then its description, wrapped into lines that end by the 79th column.
constexpr std::string_view indentation = "  ";
constexpr std::size_t widestNameColumn = 50;
constexpr std::size_t lastColumn = 79;

std::string namesOf(const Option& option) {
    std::string names;
    for (std::string_view name : option.names) {
        if (name.empty())
            continue;
        if (!names.empty())
            names += ", ";
        names += name.size() == 1 ? "-" : "--";
        names += name;
    }
    if (!option.valueName.empty())
        names += " <" + std::string(option.valueName) + ">";
    return names;
}

// The words of the text in lines: the first of at most width characters, the others of one
// more, as the help has always been laid out (its manual page is made from it). A longer word
// has a line of its own.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        const std::size_t lineWidth = lines.empty() ? width : width + 1;
        if (!line.empty() && line.size() + 1 + word.size() > lineWidth) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty())
            line += ' ';
        line += word;
        at = end + 1;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

std::string helpText(Offer offer) {
    std::string text = "Usage: " + std::string(programName) + " [options]\n";
    text += description;
    text += "\n\nOptions:\n";
    std::size_t nameWidth = 0;
    for (const Option& option : options)
        if (offered(option, offer))
            nameWidth = std::max(nameWidth, namesOf(option).size() + 1);
    nameWidth = std::min(nameWidth, widestNameColumn);
    const std::size_t textWidth = lastColumn - (indentation.size() + nameWidth + 1);
    for (const Option& option : options) {
        if (!offered(option, offer))
            continue;
        std::string names = namesOf(option);
        for (const std::string& line : wrapped(option.description, textWidth)) {
            names.resize(std::max(names.size(), nameWidth), ' ');
            text += std::string(indentation) + names + " " + line + "\n";
            names.clear();
        }
    }
    return text;
}

} // namespace command_line
