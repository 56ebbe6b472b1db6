#include "base/decimal_text.h"

#include <charconv>
#include <limits>

std::u16string decimalText(std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return std::u16string(digits, end);
}

std::u16string atLeastTwoDigits(std::int64_t value) {
    std::u16string text = decimalText(value);
    if (text.size() == 1)
        text.insert(text.begin(), u'0');
    return text;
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
