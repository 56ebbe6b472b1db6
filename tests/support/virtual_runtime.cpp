#include "tests/support/virtual_runtime.h"

#include "base/day_count.h"
#include "ui/form.h"

#include <cmath>
#include <optional>

namespace testing_support {

namespace {
// The virtual frame around the client area: borders and a title bar.
constexpr int frameWidth = 6;
constexpr int frameHeight = 29;
// The size of the decorative picture built into the program.
constexpr int decorationWidth = 580;
constexpr int decorationHeight = 689;

bool isWide(char16_t ch) {
    return ch >= 0x2E80;
}
} // namespace

VirtualRuntime::VirtualRuntime() = default;

void VirtualRuntime::advance(double milliseconds) {
    const ui::Instant target =
        clock_.now +
        static_cast<ui::Instant>(std::llround(milliseconds * ui::microsecondsPerMillisecond));
    if (form_)
        clock_.advanceTo(form_->scheduler(), target);
    else
        clock_.now = std::max(clock_.now, target);
}

bool VirtualRuntime::runNextTimer() {
    return form_ && clock_.runNext(form_->scheduler());
}

double VirtualRuntime::elapsedMilliseconds() const {
    return static_cast<double>(clock_.now) / ui::microsecondsPerMillisecond;
}

double VirtualRuntime::localDateTime() {
    // Whole milliseconds, as the wall clock reads them.
    return startDateTime +
           std::floor(elapsedMilliseconds()) / static_cast<double>(day_count::millisecondsPerDay);
}

ui::TextExtent VirtualRuntime::measureText(const ui::Font& font, std::u16string_view line) {
    // Ideographs and full-width forms take a full em, everything else about half of one.
    int width = 0;
    for (char16_t ch : line)
        width += isWide(ch) ? font.pixelHeight : (font.pixelHeight + 1) / 2;
    return {width, font.pixelHeight + font.pixelHeight / 8};
}

ui::Size VirtualRuntime::windowOuterSize() {
    const ui::Size client = form_ ? form_->clientSize() : ui::Size{};
    return {client.width + frameWidth, client.height + frameHeight};
}

ui::BuiltInPicture VirtualRuntime::findBuiltInPicture(std::string_view name) {
    return {std::string(name), {decorationWidth, decorationHeight}};
}

bool VirtualRuntime::runConfirmation(std::u16string_view title, std::u16string_view text,
                                     BoxOwner owner) {
    boxes_.push_back({std::u16string(title), std::u16string(text), owner});
    if (answers_.empty())
        return false;
    BoxAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    if (answer.whileOpen) {
        std::optional<ui::Scheduler::NestedEventLoop> timersGoOn;
        if (form_)
            timersGoOn.emplace(form_->scheduler());
        answer.whileOpen();
    }
    return answer.ok;
}

void VirtualRuntime::pause(int milliseconds) {
    pauses_.push_back(milliseconds);
    clock_.now += ui::Instant{milliseconds} * ui::microsecondsPerMillisecond;
}

} // namespace testing_support
