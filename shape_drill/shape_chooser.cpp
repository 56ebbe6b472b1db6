#include "shape_drill/shape_chooser.h"

#include "base/day_count.h"
#include "base/letters.h"

namespace shape_drill {

namespace {

std::optional<std::size_t> letterIndex(char16_t letter) {
    const char16_t lower = asciiLower(letter);
    if (lower < u'a' || lower > u'z')
        return std::nullopt;
    return static_cast<std::size_t>(lower - u'a');
}

} // namespace

ShapeChooser::ShapeChooser(std::vector<const shapes::AuxiliaryShape*> shapes, std::uint64_t seed)
    : shapes_(std::move(shapes)), random_(static_cast<std::mt19937::result_type>(seed)),
      chooser_(shapes_.size(), random_) {}

std::optional<std::size_t> ShapeChooser::itemOf(std::string_view description) const {
    for (std::size_t item = 0; item < shapes_.size(); ++item)
        if (shapes_[item]->description == description)
            return item;
    return std::nullopt;
}

std::optional<std::size_t> ShapeChooser::confusedItem(std::optional<char16_t> typed,
                                                      std::size_t asked) const {
    if (!typed)
        return std::nullopt;
    const std::optional<std::size_t> letter = letterIndex(*typed);
    if (!letter || asciiLower(*typed) == shapes_[asked]->letter)
        return std::nullopt;
    if (lastAskedOf_[*letter])
        return lastAskedOf_[*letter];
    for (std::size_t item = 0; item < shapes_.size(); ++item)
        if (shapes_[item]->letter == asciiLower(*typed))
            return item;
    return std::nullopt;
}

void ShapeChooser::tell(std::size_t item, std::optional<char16_t> typed, bool right,
                        std::int64_t responseMs, double dateTimeDays) {
    chooser_.record({.item = item,
                     .right = right,
                     .responseMs = responseMs,
                     .dateTimeDays = dateTimeDays,
                     .typedItem = right ? std::nullopt : confusedItem(typed, item)});
    lastAskedOf_[*letterIndex(shapes_[item]->letter)] = item;
}

void ShapeChooser::replay(std::span<const PastShapeAnswer> answers, double nowDays) {
    for (const PastShapeAnswer& answer : answers)
        if (const std::optional<std::size_t> item = itemOf(answer.shape))
            tell(*item, answer.typed, answer.right, answer.responseMs,
                 day_count::fromUnixMs(answer.judgedAtMs));
    chooser_.beginDrill(nowDays);
}

const shapes::AuxiliaryShape& ShapeChooser::next() {
    asked_ = chooser_.next();
    return *shapes_[asked_];
}

void ShapeChooser::record(std::optional<char16_t> typed, bool right, std::int64_t responseMs,
                          double dateTimeDays) {
    tell(asked_, typed, right, responseMs, dateTimeDays);
}

} // namespace shape_drill
