#include "shapes/letter_groups.h"

#include <array>

namespace shapes {

std::span<const LetterGroup> letterGroups() {
    static constexpr std::array groups{
        LetterGroup{u"哲理", u"abcdefg", u"日月金木水火土"},
        LetterGroup{u"筆畫", u"hijklmn", u"斜點交叉縱橫鉤"},
        LetterGroup{u"人體", u"opqr", u"人心手口"},
        LetterGroup{u"字形", u"stuvwy", u"側並仰紐方卜"},
    };
    return groups;
}

} // namespace shapes
