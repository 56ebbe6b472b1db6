#include "app/typing_text_reading.h"

#include "app/tell_user.h"

#include <fstream>
#include <iterator>

namespace {

// A few lines of our own, typed until the built-in words and passages come.
constexpr char32_t builtInText[] = U"倉頡輸入法以字形取碼，每個字最多五碼。\n"
                                   U"學會了二十四個字母，再學字首和字身的拆法，打字就會愈來愈快。\n"
                                   U"每天練習十分鐘，一個月後每分鐘可以打二十個字以上。";

// The byte order mark some editors write first.
constexpr char32_t byteOrderMark = 0xFEFF;

std::string displayName(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return {name.begin(), name.end()};
}

} // namespace

std::optional<std::u32string> decodedUtf8(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        if (length == 0 || at + length > bytes.size())
            return std::nullopt;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        constexpr char32_t shortestOf[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < shortestOf[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        // A NUL does not belong in a text: a binary file.
        if (point == 0)
            return std::nullopt;
        text.push_back(point);
        at += length;
    }
    if (!text.empty() && text.front() == byteOrderMark)
        text.erase(0, 1);
    return text;
}

std::optional<std::u32string> typingTextOf(const command_line::TypingRequest& request) {
    if (!request.file)
        return std::u32string(builtInText);
    std::ifstream in(*request.file, std::ios::binary);
    if (!in.is_open()) {
        tellUser(displayName(*request.file) + ": cannot be opened");
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        tellUser(displayName(*request.file) + ": cannot be read");
        return std::nullopt;
    }
    auto text = decodedUtf8(bytes);
    if (!text)
        tellUser(displayName(*request.file) + ": not UTF-8 text");
    return text;
}
