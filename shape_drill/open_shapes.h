#pragma once

#include "shapes/auxiliary_shapes.h"

#include <array>
#include <cstddef>
#include <vector>

namespace shape_drill {

// What the radical drill's history says of each radical: known once it was answered right at
// least RightAnswersNeeded times in all and at least RightShareNeeded of its last LastAnswers
// answers were right (of fewer, when it has fewer). A radical answered often but missed lately
// is not known, so a group does not open on old answers that have since been forgotten.
class KnownRadicals {
public:
    static constexpr std::size_t RightAnswersNeeded = 3;
    static constexpr std::size_t LastAnswers = 5;
    static constexpr double RightShareNeeded = 0.8;

    // An answer of the radical drill to the letter asked ('a'..'y'); any other is passed over.
    void record(char16_t letter, bool right);
    bool known(char16_t letter) const;

private:
    struct Radical {
        std::size_t rightAnswers = 0;
        // The last answers, the latest lowest, a bit set for a right one.
        unsigned lastRight = 0;
        std::size_t lastCount = 0;
    };
    std::array<Radical, 26> radicals_{};
};

// How many of the letter groups (shapes/letter_groups.h) are open, from the first: the first
// always, each later one once every radical of the group before it is known.
std::size_t openGroupCount(const KnownRadicals& known);

// The shapes drilled in a Cangjie version (3 or 5) with the first groups open, in the table's
// order: those of the version whose letter is in an open group.
std::vector<const shapes::AuxiliaryShape*> openShapes(int version, std::size_t groups);

} // namespace shape_drill
