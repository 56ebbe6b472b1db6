#pragma once

#include "app/command_line.h"

#include <cstdint>
#include <optional>
#include <string>

// The text the typing window is given, its lines ended by line feeds: the learner's file where
// one is named (a file refused is told in one line, and none is returned); for the clerical
// test a test passage; else built-in passages, drawn with the seed.
std::optional<std::u32string> typingTextOf(const command_line::TypingRequest& request,
                                           std::uint64_t seed);
