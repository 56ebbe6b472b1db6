#include "progress/figure_texts.h"

#include "base/decimal_text.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace progress {

namespace {

const std::u16string hoursUnit = u"小時";

std::u16string widened(const char* text) {
    std::u16string wide;
    for (; *text; ++text)
        wide.push_back(static_cast<char16_t>(*text));
    return wide;
}

} // namespace

std::u16string groupedDecimal(std::int64_t value) {
    // Counted in the negative range so that the lowest value has its digits too.
    const bool negative = value < 0;
    std::int64_t rest = negative ? value : -value;
    std::u16string reversed;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0)
            reversed.push_back(u',');
        reversed.push_back(static_cast<char16_t>(u'0' - rest % 10));
        rest /= 10;
        ++digits;
    } while (rest != 0);
    if (negative)
        reversed.push_back(u'-');
    return {reversed.rbegin(), reversed.rend()};
}

std::u16string durationText(std::int64_t milliseconds) {
    const std::int64_t seconds = std::max<std::int64_t>(milliseconds, 0) / 1000;
    const std::int64_t minutes = seconds / 60;
    if (minutes >= 60)
        return groupedDecimal(minutes / 60) + hoursUnit + atLeastTwoDigits(minutes % 60) +
               minutesUnit;
    return groupedDecimal(minutes) + minutesUnit + atLeastTwoDigits(seconds % 60) + secondsUnit;
}

std::u16string secondsText(std::int64_t milliseconds) {
    char text[32];
    const double seconds = static_cast<double>(milliseconds) / 1000.0;
    std::snprintf(text, sizeof text, seconds < 9.995 ? "%.2f" : "%.1f", seconds);
    return widened(text);
}

} // namespace progress
