#include "progress/radical_practice_part.h"

#include "base/letters.h"
#include "practice/practice_chooser.h"

#include <random>

namespace progress {

RadicalPracticePart makeRadicalPracticePart(std::span<const practice::PracticeAnswer> answers) {
    // The chooser draws nothing here; it only takes the answers.
    std::mt19937 unused;
    practice::PracticeChooser chooser(LetterTable.size(), unused);
    chooser.replay(answers);
    RadicalPracticePart part;
    for (std::size_t item = 0; item < LetterTable.size(); ++item)
        part.radicals.push_back({.letter = static_cast<char>(LetterTable[item]),
                                 .answered = chooser.skills().answers(item) > 0,
                                 .estimate = chooser.skills().estimate(item),
                                 .trend = chooser.skills().trend(item)});
    for (const practice::FocusItem& focused : chooser.focus()) {
        part.radicals[focused.item].inFocus = true;
        part.focus += RadicalTable[focused.item];
    }
    return part;
}

} // namespace progress
