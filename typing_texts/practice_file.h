#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

// A learner's own text to type (`--typing FILE.txt`), read as UTF-8 and only read.
namespace typing_texts {

// The largest file taken as a practice text, and the most characters it may hold: some eighty
// hours of typing at 40 characters a minute.
inline constexpr std::uintmax_t PracticeFileMostBytes = 1024 * 1024;
inline constexpr std::size_t PracticeFileMostCharacters = 200'000;

// Why a file is not taken: one line, in UTF-8, that names the file and the reason.
struct FileRefusal {
    std::string line;
};

// The file's lines, without their line ends (LF, CRLF or CR) and without a byte order mark.
using PracticeLines = std::vector<std::u16string>;

// The lines of a text file, or why it is refused: it is missing, a folder, not a regular file
// (a pipe or a device, never opened, so that nothing blocks), unreadable, empty or blank space
// alone, not UTF-8 text (a byte that is not UTF-8, UTF-16, a control character other than tab,
// line ends and form feed), or too large.
std::variant<PracticeLines, FileRefusal> readPracticeFile(const std::filesystem::path& file);

} // namespace typing_texts
