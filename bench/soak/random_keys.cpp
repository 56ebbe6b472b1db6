#include "bench/soak/random_keys.h"

#include <X11/keysym.h>

#include <array>
#include <string_view>

namespace soak {

namespace {

// Out of every 100 keys: letters (lower case mostly), keys that answer nothing, ESC.
constexpr int lowerCaseWeight = 72;
constexpr int upperCaseWeight = 10;
constexpr int nonLetterWeight = 17;
constexpr int escapeWeight = 1;

constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::array<unsigned long, 22> nonLetters{XK_0,
                                                   XK_1,
                                                   XK_2,
                                                   XK_3,
                                                   XK_4,
                                                   XK_5,
                                                   XK_6,
                                                   XK_7,
                                                   XK_8,
                                                   XK_9,
                                                   XK_comma,
                                                   XK_period,
                                                   XK_slash,
                                                   XK_semicolon,
                                                   XK_apostrophe,
                                                   XK_bracketleft,
                                                   XK_bracketright,
                                                   XK_minus,
                                                   XK_space,
                                                   XK_Return,
                                                   XK_BackSpace,
                                                   XK_Tab};

constexpr int shortestGapMs = 5;
constexpr int longestGapMs = 60;

} // namespace

RandomKeys::RandomKeys(std::uint32_t seed) : generator_(seed) {}

Key RandomKeys::next() {
    std::discrete_distribution<int> kind{
        {lowerCaseWeight, upperCaseWeight, nonLetterWeight, escapeWeight}};
    const auto pick = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(generator_);
    };
    switch (kind(generator_)) {
    case 0:
        return {KeyKind::letter, static_cast<unsigned long>(letters[pick(letters.size())])};
    case 1:
        // Latin-1 keysyms are the characters' codes; upper case is the shifted level.
        return {KeyKind::letter,
                static_cast<unsigned long>(letters[pick(letters.size())] - 'a' + 'A')};
    case 2:
        return {KeyKind::nonLetter, nonLetters[pick(nonLetters.size())]};
    default:
        return {KeyKind::escape, XK_Escape};
    }
}

std::chrono::milliseconds RandomKeys::nextGap() {
    return std::chrono::milliseconds(
        std::uniform_int_distribution<int>(shortestGapMs, longestGapMs)(generator_));
}

} // namespace soak
