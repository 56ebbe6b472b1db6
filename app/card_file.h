#pragma once

#include "progress/card_painting.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// `kestrova --card FILE`: the reference card written as PNG or SVG, by the ending of the file's
// name in either case. The SVG is written here; the PNG is the runtime's: its image of the
// card page, card::printPixels large, encoded as PNG, or none when it cannot be made.
using CardPng = std::function<std::optional<std::string>(const progress::Card& card)>;

// The card as an SVG document, an A4 page.
std::string cardSvg(const progress::Card& card);

// Writes the card to a file beside the target first and then renames it to the target, so that
// the target is either the whole card or as it was. What goes wrong (a name with another
// ending, a folder that is missing, a file that cannot be written, a folder in its place) is
// one line to the user naming the file and why. The program's exit status.
int writeCardFile(const std::filesystem::path& target, int cangjieVersion, const CardPng& png);
