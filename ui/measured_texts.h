#pragma once

#include "ui/font.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ui {

// The extents of the lines measured so far, by font and text, for a runtime to answer
// measureText with. Laying out a line with a platform's font machinery costs tens of
// microseconds, and the drill measures the same few captions again and again (the power counts
// 99 down to 1 every question); the installed faces do not change while the program runs, so
// an extent once measured stays true.
class MeasuredTexts {
public:
    using Measure = std::function<TextExtent(const Font&, std::u16string_view)>;

    explicit MeasuredTexts(Measure measure) : measure_(std::move(measure)) {}

    TextExtent extentOf(const Font& font, std::u16string_view line);

private:
    // Enough for every caption of a long drill; past it the cache starts again.
    static constexpr std::size_t capacity = 4096;

    Measure measure_;
    std::unordered_map<std::u16string, TextExtent> extents_;
};

} // namespace ui
