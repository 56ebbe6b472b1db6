/*
 * Serves the built-in passages from generated tables: each entry gives a start and a length within
 * one shared character array, turned into a view of it. passageWithin draws evenly among passages
 * at or below a grade step, and unseenTestPassage prefers test passages never taken before,
 * otherwise the one taken longest ago. Both draws use the caller's generator.
 */
#include "typing_texts/passages.h"

#include "typing_texts/typing_texts_data.h"

#include <algorithm>
#include <vector>

namespace typing_texts {

namespace {

std::size_t drawn(std::size_t count, std::mt19937& random) {
    // count must be above 0; each caller calls this only with a list it has checked is not empty.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

} // namespace

std::size_t passageCount() {
    return PassageCount;
}

Passage passage(std::size_t number) {
    const PassageEntry& entry = PassageEntries[number];
    return {number, {PassageCharacters + entry.start, entry.length}, entry.gradeStep};
}

std::optional<Passage> passageWithin(int gradeStep, std::mt19937& random) {
    std::vector<std::size_t> within;
    for (std::size_t number = 0; number < PassageCount; ++number)
        if (PassageEntries[number].gradeStep <= gradeStep)
            within.push_back(number);
    if (within.empty())
        return std::nullopt;
    return passage(within[drawn(within.size(), random)]);
}

std::size_t testPassageCount() {
    return TestPassageCount;
}

TestPassage testPassage(std::size_t number) {
    const TestPassageEntry& entry = TestPassageEntries[number];
    const PassageEntry& first = PassageEntries[entry.firstPassage];
    const PassageEntry& last = PassageEntries[entry.firstPassage + entry.passageCount - 1];
    // A test passage spans consecutive passages, from the first's start to the last's end: starts
    // 100 and 180, the last 40 long, give a length of 120.
    return {number, {PassageCharacters + first.start, last.start + last.length - first.start}};
}

TestPassage unseenTestPassage(std::span<const std::size_t> used, std::mt19937& random) {
    // Where each test passage was last used in used; none for one never used.
    std::vector<std::optional<std::size_t>> lastUse(TestPassageCount);
    for (std::size_t place = 0; place < used.size(); ++place)
        if (used[place] < TestPassageCount)
            lastUse[used[place]] = place;
    std::vector<std::size_t> unseen;
    for (std::size_t number = 0; number < TestPassageCount; ++number)
        if (!lastUse[number])
            unseen.push_back(number);
    if (!unseen.empty())
        return testPassage(unseen[drawn(unseen.size(), random)]);
    // Every entry has a value here, so the smallest place is the oldest last use: with used 2, 0,
    // 1, 2 and three passages, passage 0 last used at place 1 is chosen.
    const auto longestAgo = std::min_element(lastUse.begin(), lastUse.end());
    return testPassage(static_cast<std::size_t>(longestAgo - lastUse.begin()));
}

} // namespace typing_texts
