#pragma once

#include <span>
#include <string_view>

namespace shapes {

// The four groups learners learn the letters in, in keyboard order: the sun, the moon and the five
// elements (日月金木水火土), the strokes (竹戈十大中一弓, called 斜點交叉縱橫鉤), the body
// (人心手口) and the shapes of characters (尸廿山女田卜, called 側並仰紐方卜).
struct LetterGroup {
    std::u16string_view name;
    std::u16string_view letters;
    // What learners call each letter of the group, at the same positions.
    std::u16string_view calledBy;
};

std::span<const LetterGroup> letterGroups();

} // namespace shapes
