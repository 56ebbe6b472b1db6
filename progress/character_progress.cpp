#include "progress/character_progress.h"

#include "base/letters.h"
#include "characters/character_chooser.h"
#include "characters/character_table.h"
#include "characters/code_parts.h"
#include "characters/quick_codes.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace progress {

namespace {

// The table's entries by character, made once for a summary: the table itself is in grade order.
class TableIndex {
public:
    TableIndex() {
        for (const characters::CharacterEntry& entry : characters::characterTable())
            entries_.emplace(entry.character, &entry);
    }
    const characters::CharacterEntry* find(char32_t character) const {
        const auto found = entries_.find(character);
        return found == entries_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<char32_t, const characters::CharacterEntry*> entries_;
};

// A recorded version's codes: Cangjie 3 or 5, or Quick.
std::vector<characters::CodeSlot> recordedCodes(const characters::CharacterEntry& entry,
                                                int cangjieVersion) {
    return characters::codesIn(entry, characters::styleRecordedAs(cangjieVersion));
}

SpeltCode spelt(const characters::CharacterEntry& entry, int cangjieVersion,
                std::string_view letters) {
    SpeltCode code{std::string(letters), {}};
    for (const char letter : letters)
        if (const char16_t radical = radicalOf(static_cast<char16_t>(letter)))
            code.radicals.push_back(radical);
    code.parts = characters::partsIn(entry, characters::styleRecordedAs(cangjieVersion), letters);
    return code;
}

std::vector<GradeRow> gradeRows(const history::ProgressSummary& summary, const TableIndex& table) {
    std::vector<GradeRow> grades;
    for (int step = 1; step <= gradeSteps; ++step)
        grades.push_back({.step = step});
    const auto rowOf = [&](const characters::CharacterEntry& entry) -> GradeRow& {
        return grades[static_cast<std::size_t>(characters::gradeStepOf(entry) - 1)];
    };
    for (const characters::CharacterEntry& entry : characters::characterTable())
        ++rowOf(entry).characters;
    std::set<char32_t> answeredRight;
    for (const history::CharacterTally& tally : summary.characters)
        if (tally.right > 0 && answeredRight.insert(tally.character).second)
            if (const auto* entry = table.find(tally.character))
                ++rowOf(*entry).charactersRight;
    return grades;
}

std::vector<MissedCharacterRow> missedRows(const history::ProgressSummary& summary,
                                           const TableIndex& table, std::size_t limit) {
    // The tallies come by code point, then version: one row a character.
    std::vector<MissedCharacterRow> rows;
    for (const history::CharacterTally& tally : summary.characters) {
        const auto* entry = table.find(tally.character);
        if (!entry)
            continue;
        if (rows.empty() || rows.back().character != tally.character)
            rows.push_back({.character = tally.character, .misses = 0, .answers = 0, .codes = {}});
        MissedCharacterRow& row = rows.back();
        const std::int64_t misses = tally.answers - tally.right;
        row.misses += misses;
        row.answers += tally.answers;
        if (misses <= 0)
            continue;
        VersionCodes codes{.cangjieVersion = tally.cangjieVersion, .codes = {}};
        for (const characters::CodeSlot& code : recordedCodes(*entry, tally.cangjieVersion))
            codes.codes.push_back(spelt(*entry, tally.cangjieVersion, characters::lettersOf(code)));
        row.codes.push_back(std::move(codes));
    }
    std::erase_if(rows, [](const MissedCharacterRow& row) { return row.misses <= 0; });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MissedCharacterRow& a, const MissedCharacterRow& b) {
                         return a.misses > b.misses;
                     });
    if (rows.size() > limit)
        rows.resize(limit);
    return rows;
}

// The letter the code asked after the letters typed before it; 0 when no code goes on from them.
char expectedLetter(const characters::CharacterEntry& entry, int cangjieVersion,
                    const std::string& before) {
    for (const characters::CodeSlot& slot : recordedCodes(entry, cangjieVersion)) {
        const std::string_view code = characters::lettersOf(slot);
        if (code.size() > before.size() && code.starts_with(before))
            return code[before.size()];
    }
    return 0;
}

std::vector<CodeSlipRow> slipRows(const history::ProgressSummary& summary, const TableIndex& table,
                                  std::size_t limit) {
    // By position, asked letter and typed letter.
    std::map<std::tuple<int, char, char>, std::int64_t> counts;
    for (const history::CodeSlip& slip : summary.codeSlips) {
        const auto* entry = table.find(slip.character);
        const char16_t typed = asciiLower(slip.typed);
        if (!entry || radicalOf(typed) == 0)
            continue;
        const char expected = expectedLetter(*entry, slip.cangjieVersion, slip.lettersBefore);
        if (radicalOf(static_cast<char16_t>(expected)) == 0)
            continue;
        counts[{static_cast<int>(slip.lettersBefore.size()) + 1, expected,
                static_cast<char>(typed)}] += slip.count;
    }
    std::vector<CodeSlipRow> rows;
    for (const auto& [key, count] : counts) {
        const auto& [position, expected, typed] = key;
        rows.push_back({expected, radicalOf(static_cast<char16_t>(expected)), position, typed,
                        radicalOf(static_cast<char16_t>(typed)), count});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CodeSlipRow& a, const CodeSlipRow& b) { return a.count > b.count; });
    if (rows.size() > limit)
        rows.resize(limit);
    return rows;
}

} // namespace

CharacterPart characterPart(const history::ProgressSummary& summary, std::size_t missedLimit,
                            std::size_t slipLimit) {
    const TableIndex table;
    return {gradeRows(summary, table), missedRows(summary, table, missedLimit),
            slipRows(summary, table, slipLimit)};
}

} // namespace progress
