/*
 * Scores a clerical test in one pass over the typed characters. A running right-minus-wrong count
 * finds where each pass mark was first reached, and net, speed, accuracy and the pass flags are
 * derived afterwards.
 */
#include "typing/clerical_test.h"

namespace typing {

namespace {

// Five minutes here, so the marks come to 100 net characters for clerical and 150 for secretarial.
constexpr double testMinutes = static_cast<double>(testDurationMs) / 60'000;

std::size_t netCountFor(int passMark) {
    return static_cast<std::size_t>(passMark * testMinutes);
}

} // namespace

TestScore scoreTest(std::span<const TypedCharacter> characters) {
    TestScore score;
    std::size_t ordinal = 0;
    // The running net count, which the deductions may take below zero on the way.
    long long running = 0;
    for (std::size_t position = 0; position < characters.size(); ++position) {
        const Judgement judgement = characters[position].judgement;
        if (judgement == Judgement::skipped)
            continue;
        // Pending characters still count in the ordinal, since they are characters to type.
        ++ordinal;
        if (judgement == Judgement::pending)
            continue;
        if (judgement == Judgement::right) {
            ++score.right;
            ++running;
        } else {
            ++score.wrong;
            --running;
        }
        const PassMarkReached here{position, ordinal};
        // The count moves by one at a time, so it meets each mark exactly on the way above it.
        if (!score.clericalMarkAt &&
            running == static_cast<long long>(netCountFor(clericalPassMark)))
            score.clericalMarkAt = here;
        if (!score.secretarialMarkAt &&
            running == static_cast<long long>(netCountFor(secretarialPassMark)))
            score.secretarialMarkAt = here;
    }
    score.net = score.right > score.wrong ? score.right - score.wrong : 0;
    score.netCharactersPerMinute = static_cast<double>(score.net) / testMinutes;
    const std::size_t committed = score.right + score.wrong;
    if (committed > 0)
        score.accuracy = static_cast<double>(score.right) / static_cast<double>(committed);
    // For example, 120 right and 15 wrong give net 105 and 21 a minute: clerical passed,
    // secretarial not.
    score.passedClerical = score.net >= netCountFor(clericalPassMark);
    score.passedSecretarial = score.net >= netCountFor(secretarialPassMark);
    // A mark reached and then lost to later deductions was not passed.
    if (!score.passedClerical)
        score.clericalMarkAt.reset();
    if (!score.passedSecretarial)
        score.secretarialMarkAt.reset();
    return score;
}

} // namespace typing
