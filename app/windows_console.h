#pragma once

#include <string>
#include <string_view>
#include <vector>

// The Windows program's command line and its text to standard output and error, as a console
// program has them though the program is of the GUI subsystem.

// The arguments after the program's name, in UTF-8, as the C runtime split the wide command
// line (the shell's CommandLineToArgvW would load the shell's library before the window).
std::vector<std::string> commandLineArguments();

// Writes the UTF-8 text to the handle the program was given (a pipe, a file) where it has one,
// else to the console of the program that started it, where that has one; nowhere otherwise.
void writeStandardOutput(std::string_view text);
void writeStandardError(std::string_view text);
