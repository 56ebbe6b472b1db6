#pragma once

#include "app/command_line.h"

#include <optional>
#include <string>

// The text the typing window is given: the learner's file where one is named, or else the
// built-in text. Until the typing texts' own reader lands, the file is read plainly here: a
// file that cannot be read or is not UTF-8 is told in one line and none is returned.
std::optional<std::u32string> typingTextOf(const command_line::TypingRequest& request);

// UTF-8 text as code points; none where it is not UTF-8 (a stray byte, an overlong form, a
// surrogate), so that a picture or a binary is not taken for a text.
std::optional<std::u32string> decodedUtf8(std::string_view bytes);
