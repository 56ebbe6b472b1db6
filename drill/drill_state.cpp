#include "drill/drill_state.h"

#include "ui/label.h"

#include <charconv>
#include <limits>

std::u16string decimalText(std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return std::u16string(digits, end);
}

std::int64_t parseDecimal(std::u16string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (char16_t ch : text) {
        if (ch > std::numeric_limits<unsigned char>::max())
            return 0;
        ascii.push_back(static_cast<char>(ch));
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc{} || end != ascii.data() + ascii.size())
        return 0;
    return value;
}

std::int64_t captionNumber(const ui::Label& label) {
    return parseDecimal(label.caption());
}

void setCaptionNumber(ui::Label& label, std::int64_t value) {
    label.setCaption(decimalText(value));
}

void deductScore(ui::Label& score, std::int64_t points) {
    const std::int64_t remaining = captionNumber(score) - points;
    setCaptionNumber(score, remaining < 0 ? 0 : remaining);
}

char16_t asciiLower(char16_t ch) {
    return ch >= u'A' && ch <= u'Z' ? ch - u'A' + u'a' : ch;
}

char16_t asciiUpper(char16_t ch) {
    return ch >= u'a' && ch <= u'z' ? ch - u'a' + u'A' : ch;
}
