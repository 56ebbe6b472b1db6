/*
 * Reads a practice text from a file and splits it into UTF-16 lines, or returns a refusal that
 * names the file and the reason. readPracticeFile checks the path's kind and size, then reads at
 * most one byte past the byte limit; linesOf then refuses UTF-16 marks, empty or blank text, bytes
 * that are not UTF-8, control characters and texts past the character limit. Lines end at LF, CR
 * or CR LF, and a final line end adds no empty line.
 */
#include "typing_texts/practice_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

namespace typing_texts {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view Utf16BigEndianMark = "\xFE\xFF";
constexpr std::uintmax_t Mebibyte = 1024 * 1024;

std::string nameOf(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return {name.begin(), name.end()};
}

FileRefusal refusal(const std::filesystem::path& file, const std::string& reason) {
    return {"cannot type from " + nameOf(file) + ": " + reason};
}

struct CodePoint {
    char32_t value;
    std::size_t length; // in bytes
};

// The code point whose UTF-8 starts at text[at]; none where the bytes are not UTF-8: a stray or
// missing continuation byte, an overlong form, a surrogate or a value beyond U+10FFFF.
std::optional<CodePoint> decodeAt(std::string_view text, std::size_t at) {
    // Bytes are taken as unsigned so the lead-byte masks and comparisons below work on 0 to 255.
    const auto byte = [text](std::size_t place) { return static_cast<unsigned char>(text[place]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return CodePoint{lead, 1};
    // The lead byte fixes the length and gives the top bits; lowest is the smallest value that
    // needs this length, which refuses overlong forms.
    std::size_t length = 0;
    char32_t value = 0;
    char32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, lowest = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused rather than read past it.
    if (at + length > text.size())
        return std::nullopt;
    for (std::size_t place = at + 1; place < at + length; ++place) {
        if ((byte(place) & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        value = (value << 6) | (byte(place) & 0x3F);
    }
    // C0 80 decodes to 0, below the lowest value of 0x80 for two bytes, so it is refused.
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return CodePoint{value, length};
}

void appendUtf16(std::u16string& line, char32_t value) {
    if (value < 0x10000) {
        line += static_cast<char16_t>(value);
        return;
    }
    // Above U+FFFF the value becomes a surrogate pair: U+20000 less 0x10000 is 0x10000, giving
    // D840 then DC00.
    value -= 0x10000;
    line += static_cast<char16_t>(0xD800 + (value >> 10));
    line += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
}

// A character that shows nothing to type: the spaces of Unicode, zero-width ones among them.
bool isBlank(char32_t value) {
    return value == u' ' || value == u'\t' || value == u'\f' || value == 0x85 || value == 0xA0 ||
           value == 0x1680 || (value >= 0x2000 && value <= 0x200B) || value == 0x2028 ||
           value == 0x2029 || value == 0x202F || value == 0x205F || value == 0x3000 ||
           value == 0xFEFF;
}

// The control characters text holds besides tab, the line ends and form feed.
bool isBinaryControl(char32_t value) {
    // Tab, LF, CR and form feed pass; other C0 controls and DEL mark the bytes as not text.
    return (value < 0x20 && value != u'\t' && value != u'\n' && value != u'\r' && value != u'\f') ||
           value == 0x7F;
}

std::string codePointName(char32_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string name = "U+";
    // Four hex digits, or six above U+FFFF: 0x7F gives U+007F.
    for (int shift = value > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        name += digits[(value >> shift) & 0xF];
    return name;
}

// The lines of the file's bytes, or the reason they are not a practice text.
std::variant<PracticeLines, std::string> linesOf(std::string_view bytes) {
    // Checked before the UTF-8 mark is removed, so a UTF-16 file gets its own message rather than
    // a decoding error.
    if (bytes.starts_with(Utf16LittleEndianMark) || bytes.starts_with(Utf16BigEndianMark))
        return "it is UTF-16 text, not UTF-8";
    if (bytes.starts_with(Utf8ByteOrderMark))
        bytes.remove_prefix(Utf8ByteOrderMark.size());
    if (bytes.empty())
        return "it is empty";
    // A current line always exists to append to, and each line end opens the next, so lines.size()
    // is also the 1-based number of the line being read, used in the messages.
    PracticeLines lines(1);
    std::size_t characters = 0;
    bool blank = true;
    const auto lineNumber = [&lines] { return std::to_string(lines.size()); };
    for (std::size_t at = 0; at < bytes.size();) {
        const std::optional<CodePoint> decoded = decodeAt(bytes, at);
        if (!decoded)
            return "it is not UTF-8 text (line " + lineNumber() + ")";
        at += decoded->length;
        const char32_t value = decoded->value;
        if (value == u'\n' || value == u'\r') {
            // CR LF counts as one line end, as a lone CR or a lone LF does.
            if (value == u'\r' && at < bytes.size() && bytes[at] == '\n')
                ++at;
            lines.emplace_back();
            continue;
        }
        if (isBinaryControl(value))
            return "it is not text (the control character " + codePointName(value) + " on line " +
                   lineNumber() + ")";
        // Counts code points, not UTF-16 units, and not line ends.
        if (++characters > PracticeFileMostCharacters)
            return "it holds more than " + std::to_string(PracticeFileMostCharacters) +
                   " characters, too many for a practice text";
        // Stays true only while every character is blank; line ends alone leave it true.
        blank = blank && isBlank(value);
        appendUtf16(lines.back(), value);
    }
    if (blank)
        return "it holds nothing but blank space";
    // The line end after the last line starts no line of its own.
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace

std::variant<PracticeLines, FileRefusal> readPracticeFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // Tested before the error so that a missing file gets its own message.
    if (status.type() == std::filesystem::file_type::not_found)
        return refusal(file, "there is no such file");
    if (error)
        return refusal(file, "it cannot be read (" + error.message() + ")");
    if (status.type() == std::filesystem::file_type::directory)
        return refusal(file, "it is a folder");
    if (status.type() != std::filesystem::file_type::regular)
        return refusal(file, "it is not a file of text but a device, a pipe or a socket");
    const std::string tooLarge = "it is larger than " +
                                 std::to_string(PracticeFileMostBytes / Mebibyte) +
                                 " MiB, too large for a practice text";
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return refusal(file, "it cannot be read (" + error.message() + ")");
    if (size > PracticeFileMostBytes)
        return refusal(file, tooLarge);

    std::ifstream in(file, std::ios::binary);
    if (!in)
        return refusal(file, std::string("it cannot be read (") + std::strerror(errno) + ")");
    // One byte beyond the most, to see a file that grew since its size was read.
    std::string bytes(PracticeFileMostBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return refusal(file, "it cannot be read");
    // gcount gives the bytes actually read; a file that grew past the limit keeps the extra byte
    // and is refused below.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > PracticeFileMostBytes)
        return refusal(file, tooLarge);

    // The reasons from linesOf get the same prefix naming the file as the checks above.
    auto lines = linesOf(bytes);
    if (auto* reason = std::get_if<std::string>(&lines))
        return refusal(file, *reason);
    return std::get<PracticeLines>(std::move(lines));
}

} // namespace typing_texts
