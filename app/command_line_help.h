#pragma once

#include "app/command_line.h"

#include <string>

namespace command_line {

// The usage, the program's description and every option the offer holds, each with its names
// in a column and its description wrapped beside them.
std::string helpText(Offer offer);

} // namespace command_line
