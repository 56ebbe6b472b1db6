#include "shape_drill/open_shapes.h"

#include "base/letters.h"
#include "shapes/letter_groups.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace shape_drill {

namespace {

std::optional<std::size_t> indexOf(char16_t letter) {
    const char16_t lower = asciiLower(letter);
    if (lower < u'a' || lower > u'z' || LetterTable.find(lower) == std::u16string::npos)
        return std::nullopt;
    return static_cast<std::size_t>(lower - u'a');
}

} // namespace

void KnownRadicals::record(char16_t letter, bool right) {
    const std::optional<std::size_t> index = indexOf(letter);
    if (!index)
        return;
    Radical& radical = radicals_[*index];
    radical.rightAnswers += right ? 1 : 0;
    radical.lastRight = ((radical.lastRight << 1) | (right ? 1u : 0u)) & ((1u << LastAnswers) - 1);
    radical.lastCount = std::min(radical.lastCount + 1, LastAnswers);
}

bool KnownRadicals::known(char16_t letter) const {
    const std::optional<std::size_t> index = indexOf(letter);
    if (!index)
        return false;
    const Radical& radical = radicals_[*index];
    if (radical.rightAnswers < RightAnswersNeeded)
        return false;
    const auto rightOfLast = static_cast<double>(std::popcount(radical.lastRight));
    return rightOfLast >= RightShareNeeded * static_cast<double>(radical.lastCount);
}

std::size_t openGroupCount(const KnownRadicals& known) {
    const auto groups = shapes::letterGroups();
    std::size_t open = 1;
    while (open < groups.size() &&
           std::all_of(groups[open - 1].letters.begin(), groups[open - 1].letters.end(),
                       [&known](char16_t letter) { return known.known(letter); }))
        ++open;
    return open;
}

std::vector<const shapes::AuxiliaryShape*> openShapes(int version, std::size_t groups) {
    const auto letterGroups = shapes::letterGroups();
    std::vector<const shapes::AuxiliaryShape*> open;
    for (const shapes::AuxiliaryShape& shape : shapes::auxiliaryShapes()) {
        const bool inOpenGroup =
            std::any_of(letterGroups.begin(),
                        letterGroups.begin() +
                            static_cast<std::ptrdiff_t>(std::min(groups, letterGroups.size())),
                        [&shape](const shapes::LetterGroup& group) {
                            return group.letters.find(shape.letter) != std::u16string_view::npos;
                        });
        if (inOpenGroup && shape.belongsTo(version))
            open.push_back(&shape);
    }
    return open;
}

} // namespace shape_drill
