#pragma once

#include <chrono>
#include <cstdint>
#include <random>

// The keys of the soak: mostly letters in either case, some keys that are no letter (digits,
// punctuation, space, Enter, Backspace, Tab: each a wrong answer), and now and then ESC; each
// after a short random gap, as a fast typist's.
namespace soak {

enum class KeyKind { letter, nonLetter, escape };

struct Key {
    KeyKind kind;
    unsigned long keysym; // X keysym
};

class RandomKeys {
public:
    explicit RandomKeys(std::uint32_t seed);

    Key next();
    std::chrono::milliseconds nextGap();

private:
    std::mt19937 generator_;
};

} // namespace soak
