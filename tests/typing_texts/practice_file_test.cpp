/*
 * Checks the practice-text reader against a table of file cases, each built in a temporary folder
 * by its make function. The reader must either return the expected lines or refuse with one line
 * naming the file and the reason. A regular file's bytes must be the same after the read. Cases
 * that cannot be built for this platform or user are skipped. Reads go through readWithoutHanging,
 * so a reader that opens a FIFO makes the case fail rather than block, and a separate test checks
 * that a non-ASCII name is reported in UTF-8.
 */
#include "typing_texts/practice_file.h"

#include "tools/temporary_folder/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#endif

namespace {

using scratch::TemporaryFolder;
using typing_texts::FileRefusal;
using typing_texts::PracticeLines;

// The temporary ofstream is flushed and closed at the end of the full expression, so the bytes are
// on disk before the path is returned.
std::filesystem::path written(const TemporaryFolder& folder, const char* name,
                              const std::string& bytes) {
    const auto file = folder / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

// Reads the whole file in binary, with no line-end translation, so the before-and-after comparison
// is byte-exact.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t time = 0; time < times; ++time)
        text += piece;
    return text;
}

// Reads the file as the program does. Should the reading open a FIFO and wait there for a
// writer, one comes after a few seconds with a line, so that the case fails instead of hanging.
std::variant<PracticeLines, FileRefusal> readWithoutHanging(const std::filesystem::path& file) {
#ifdef _WIN32
    return typing_texts::readPracticeFile(file);
#else
    // done lets the writer stop waiting as soon as the read returns, instead of sleeping out all
    // 50 × 100 ms.
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int wait = 0; wait < 50 && !done; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Only a path that is still a FIFO gets a writer; for every other case the thread just
        // ends.
        if (done || !std::filesystem::is_fifo(file))
            return;
        // A non-blocking write-only open of a FIFO fails when nobody has it open for reading, so
        // the line is only sent to a reader that is already waiting.
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
        if (descriptor >= 0) {
            [[maybe_unused]] const auto ignored = ::write(descriptor, "a line\n", 7);
            ::close(descriptor);
        }
    });
    auto read = typing_texts::readPracticeFile(file);
    // The thread captures done and file by reference, so it must be joined before this frame
    // returns.
    done = true;
    writer.join();
    return read;
#endif
}

// A case expects lines when reason is empty and a refusal when it is not.
struct FileCase {
    const char* name;
    // Makes the file in the folder and gives its path.
    std::function<std::filesystem::path(const TemporaryFolder&)> make;
    // The lines taken, or else the reason of the refusal.
    PracticeLines lines = {};
    std::string reason = {};
    // Why the case cannot be made here; nothing when it can.
    std::function<std::optional<std::string>()> unavailableBecause = {};
};

// Lets gtest print a case by its name in failure messages rather than as raw bytes.
void PrintTo(const FileCase& fileCase, std::ostream* out) {
    *out << fileCase.name;
}

const std::string tooLarge = "it is larger than 1 MiB, too large for a practice text";
// Ends with an open parenthesis; each case appends the line number of the first bad byte and the
// closing parenthesis.
const std::string notUtf8 = "it is not UTF-8 text (line ";
const std::string notAFile = "it is not a file of text but a device, a pipe or a socket";

const FileCase fileCases[] = {
    {.name = "Missing",
     .make = [](const TemporaryFolder& folder) { return folder / "missing.txt"; },
     .reason = "there is no such file"},
    {.name = "Folder",
     .make =
         [](const TemporaryFolder& folder) {
             std::filesystem::create_directory(folder / "lessons");
             return folder / "lessons";
         },
     .reason = "it is a folder"},
    {.name = "Empty",
     .make = [](const TemporaryFolder& folder) { return written(folder, "empty.txt", ""); },
     .reason = "it is empty"},
    {.name = "ByteOrderMarkAlone",
     .make =
         [](const TemporaryFolder& folder) { return written(folder, "bom.txt", "\xEF\xBB\xBF"); },
     .reason = "it is empty"},
    {.name = "BlankSpaceAlone",
     .make =
         [](const TemporaryFolder& folder) {
             // Spaces, a tab, line ends and the ideographic space.
             return written(folder, "blank.txt", "  \t\r\n\n\xE3\x80\x80 \n");
         },
     .reason = "it holds nothing but blank space"},
    {.name = "InvalidUtf8",
     .make =
         [](const TemporaryFolder& folder) {
             // A lead byte of two that a letter follows, on the second line.
             return written(folder, "latin1.txt", "\xE7\xAC\xAC\xE4\xB8\x80\ncaf\xE9 noir\n");
         },
     .reason = notUtf8 + "2)"},
    {.name = "OverlongUtf8",
     .make =
         [](const TemporaryFolder& folder) { return written(folder, "overlong.txt", "a\xC0\xAF"); },
     .reason = notUtf8 + "1)"},
    {.name = "EncodedSurrogate",
     .make =
         [](const TemporaryFolder& folder) {
             return written(folder, "surrogate.txt", "\xED\xA0\x80");
         },
     .reason = notUtf8 + "1)"},
    {.name = "CutShortAtTheEnd",
     .make =
         [](const TemporaryFolder& folder) {
             return written(folder, "cut.txt", "\xE7\xAC\xAC\n\n\xE4\xB8");
         },
     .reason = notUtf8 + "3)"},
    {.name = "Picture",
     .make =
         [](const TemporaryFolder& folder) {
             // The first bytes of a PNG: its signature and the start of its header chunk.
             return written(folder, "picture.png",
                            std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x10", 20));
         },
     .reason = notUtf8 + "1)"},
    {.name = "NulBytes",
     .make =
         [](const TemporaryFolder& folder) {
             // The explicit length of 13 keeps the bytes after the first NUL, which the
             // pointer-only constructor would drop. The expected refusal names the first control
             // character, which is the byte after the line end.
             return written(folder, "binary.dat", std::string("ELF text\n\x01\0\0\0", 13));
         },
     .reason = "it is not text (the control character U+0001 on line 2)"},
    {.name = "Utf16",
     .make =
         [](const TemporaryFolder& folder) {
             // The length is explicit because the bytes include a zero.
             return written(folder, "utf16.txt", std::string("\xFF\xFE\x2C\x7B\x00\x4E", 6));
         },
     .reason = "it is UTF-16 text, not UTF-8"},
    {.name = "LargerThanAMebibyte",
     .make =
         [](const TemporaryFolder& folder) {
             // Four bytes repeated 262,145 times give 1,048,580 bytes, four over 1 MiB.
             return written(folder, "large.txt", repeated("\xE5\xAD\x97\n", 1024 * 1024 / 4 + 1));
         },
     .reason = tooLarge},
    {.name = "MoreCharactersThanThePracticeTextsMost",
     .make =
         [](const TemporaryFolder& folder) {
             // At 700,001 bytes this is under the size limit, so it is the character count that
             // causes the refusal. One trailing a is enough, because the next case shows that the
             // same content without it is accepted.
             return written(folder, "long.txt",
                            repeated("\xE5\xAD\x97\xE5\xAD\x97\n", 100'000) + "a");
         },
     .reason = "it holds more than 200000 characters, too many for a practice text"},
    {.name = "AsManyCharactersAsThePracticeTextsMost",
     .make =
         [](const TemporaryFolder& folder) {
             return written(folder, "long.txt", repeated("\xE5\xAD\x97\xE5\xAD\x97\n", 100'000));
         },
     .lines = PracticeLines(100'000, u"字字")},
    {.name = "MixedScriptsAndLatinText",
     .make =
         [](const TemporaryFolder& folder) {
             return written(folder, "mixed.txt",
                            "Lesson 3: \xE5\x80\x89\xE9\xA0\xA1 (Cangjie), caf\xC3\xA9\n"
                            "\xF0\xA0\x80\x8B and \xE2\x98\x95\tend\n");
         },
     .lines = {u"Lesson 3: 倉頡 (Cangjie), café", u"𠀋 and ☕\tend"}},
    {.name = "ByteOrderMarkAndCrlf",
     .make =
         [](const TemporaryFolder& folder) {
             // The expected lines show the byte order mark dropped, each CR LF taken as one line
             // end, the blank middle line kept, and no empty line after the final end.
             return written(
                 folder, "windows.txt",
                 "\xEF\xBB\xBF\xE7\xAC\xAC\xE4\xB8\x80\r\n\r\n\xE7\xAC\xAC\xE4\xB8\x89\r\n");
         },
     .lines = {u"第一", u"", u"第三"}},
    {.name = "OldLineEndsAndNoneAtTheEnd",
     .make =
         [](const TemporaryFolder& folder) {
             // A lone CR ends a line and the form feed stays in the text. A last line without a
             // line end is still taken.
             return written(folder, "mac.txt", "\xE7\x94\xB2\r\xE4\xB9\x99\f");
         },
     .lines = {u"甲", u"乙\f"}},
#ifndef _WIN32
    {.name = "Fifo",
     .make =
         [](const TemporaryFolder& folder) {
             const auto fifo = folder / "pipe.txt";
             // EXPECT_EQ works inside this lambda because make is called from within the test
             // body.
             EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
             return fifo;
         },
     .reason = notAFile},
    {.name = "Device",
     .make = [](const TemporaryFolder&) { return std::filesystem::path("/dev/zero"); },
     .reason = notAFile},
    {.name = "Unreadable",
     .make =
         [](const TemporaryFolder& folder) {
             const auto file = written(folder, "locked.txt", "\xE9\x8E\x96");
             // With no permission bits the open fails with the system's permission error, whose
             // text appears in the expected reason.
             std::filesystem::permissions(file, std::filesystem::perms::none);
             return file;
         },
     .reason = "it cannot be read (Permission denied)",
     .unavailableBecause = []() -> std::optional<std::string> {
         // The effective user is checked because root can open the file despite its permissions,
         // which would stop the refusal.
         if (::geteuid() == 0)
             return "root reads every file";
         return std::nullopt;
     }},
#endif
};

class PracticeFile : public ::testing::TestWithParam<FileCase> {};

// A file is taken as its lines, or refused with one line that names it and says why; the file
// is left as it was.
TEST_P(PracticeFile, IsTakenOrRefusedWithOneLine) {
    const FileCase& fileCase = GetParam();
    if (fileCase.unavailableBecause)
        if (const auto why = fileCase.unavailableBecause())
            GTEST_SKIP() << "cannot be made here: " << *why;
    TemporaryFolder folder;
    const std::filesystem::path file = fileCase.make(folder);
    // Only a regular file is snapshotted; reading a FIFO or a device to compare would block or
    // never end.
    const bool regular = std::filesystem::is_regular_file(file);
    const std::string before = regular ? contentsOf(file) : std::string();

    const auto read = readWithoutHanging(file);

    if (fileCase.reason.empty()) {
        // gtest evaluates the streamed message only when the assertion fails, so
        // std::get<FileRefusal> runs only when the variant holds a refusal.
        ASSERT_TRUE(std::holds_alternative<PracticeLines>(read))
            << std::get<FileRefusal>(read).line;
        EXPECT_EQ(std::get<PracticeLines>(read), fileCase.lines);
    } else {
        ASSERT_TRUE(std::holds_alternative<FileRefusal>(read)) << "the file was taken";
        // The path's UTF-8 bytes are copied byte for byte into a std::string, matching how the
        // refusal line spells the name.
        const std::u8string name = file.u8string();
        EXPECT_EQ(std::get<FileRefusal>(read).line, "cannot type from " +
                                                        std::string(name.begin(), name.end()) +
                                                        ": " + fileCase.reason);
    }
    if (regular) {
        EXPECT_EQ(contentsOf(file), before);
    }
}

// Each case's name becomes the test-name suffix, so names must stay unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, PracticeFile, ::testing::ValuesIn(fileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The name in the line is the file's as given, in UTF-8, whatever its script.
TEST(PracticeFileName, IsGivenInUtf8) {
    TemporaryFolder folder;
    const auto file = folder / std::filesystem::path(u8"練習.txt");
    // The file is never created, so the read must give the missing-file refusal.
    const auto read = typing_texts::readPracticeFile(file);
    ASSERT_TRUE(std::holds_alternative<FileRefusal>(read));
    const std::string line = std::get<FileRefusal>(read).line;
    // The searched-for bytes are the UTF-8 encoding of the name built above.
    EXPECT_NE(line.find("\xE7\xB7\xB4\xE7\xBF\x92.txt: there is no such file"), std::string::npos)
        << line;
}

} // namespace
