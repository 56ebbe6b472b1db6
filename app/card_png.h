#pragma once

#include "progress/card_painting.h"

#include <optional>
#include <string>

// The card page painted by the runtime's own canvas into an image card::printPixels large, at
// card::printDpi, and encoded as PNG; none when the image cannot be made. On Linux it needs the
// application object.
std::optional<std::string> runtimeCardPng(const progress::Card& card);
