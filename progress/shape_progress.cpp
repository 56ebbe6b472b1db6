#include "progress/shape_progress.h"

#include "base/letters.h"

#include <algorithm>

namespace progress {

namespace {

const shapes::AuxiliaryShape* shapeNamed(std::string_view description) {
    const auto all = shapes::auxiliaryShapes();
    const auto found = std::find_if(all.begin(), all.end(), [&](const shapes::AuxiliaryShape& s) {
        return s.description == description;
    });
    return found == all.end() ? nullptr : &*found;
}

ShapeStanding standingOf(const history::ProgressSummary& summary, std::string_view description,
                         int version) {
    for (const history::ShapeTally& tally : summary.shapes)
        if (tally.shape == description && tally.cangjieVersion == version && tally.answers > 0)
            return tally.lastRight ? ShapeStanding::known : ShapeStanding::missed;
    return ShapeStanding::notAsked;
}

} // namespace

ShapePart shapePart(const history::ProgressSummary& summary, std::size_t confusionLimit) {
    ShapePart part;
    part.cangjieVersion = summary.lastShapeVersion == 5 ? 5 : 3;
    part.card.cangjieVersion = part.cangjieVersion;
    for (const char16_t letter : LetterTable) {
        LetterShapes row{letter, radicalOf(letter), {}};
        for (const shapes::AuxiliaryShape* shape : shapes::shapesOf(letter, part.cangjieVersion)) {
            const ShapeStanding standing =
                standingOf(summary, shape->description, part.cangjieVersion);
            row.shapes.push_back({shape, standing});
            if (standing == ShapeStanding::missed)
                part.card.marked.emplace_back(shape->description);
        }
        part.letters.push_back(std::move(row));
    }
    for (const history::ShapeConfusion& confusion : summary.shapeConfusions) {
        if (part.confusions.size() >= confusionLimit)
            break;
        const shapes::AuxiliaryShape* shape = shapeNamed(confusion.shape);
        const char16_t typedRadical = radicalOf(static_cast<char16_t>(confusion.typed));
        if (confusion.cangjieVersion != part.cangjieVersion || !shape || typedRadical == 0)
            continue;
        part.confusions.push_back({shape, confusion.typed, typedRadical, confusion.count});
    }
    return part;
}

} // namespace progress
