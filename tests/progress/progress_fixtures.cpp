#include "progress_fixtures.h"

#include "base/letters.h"

#include <cmath>

namespace progress_fixtures {

namespace {

history::ProgressSummary withEveryLetter() {
    history::ProgressSummary summary;
    for (const char16_t letter : LetterTable)
        summary.letters.push_back({static_cast<char>(letter), 0, 0, -1});
    return summary;
}

history::LetterStats& statsOf(history::ProgressSummary& summary, char letter) {
    return summary.letters[LetterTable.find(static_cast<char16_t>(letter))];
}

} // namespace

history::ProgressSummary smallHistory() {
    history::ProgressSummary summary = withEveryLetter();
    const std::int64_t evening = march3 + 19 * hourMs;
    summary.drills = {{evening, 12'000, false},
                      {evening + 1 * dayMs, 30'000, false},
                      {evening + 4 * dayMs, 21'000, false},
                      {evening + 8 * dayMs, 76'050, true}};
    statsOf(summary, 'a') = {'a', 10, 9, 840};
    statsOf(summary, 'b') = {'b', 4, 1, 2'150};
    statsOf(summary, 'd') = {'d', 5, 5, 610};
    statsOf(summary, 'o') = {'o', 8, 5, 1'320};
    statsOf(summary, 'q') = {'q', 2, 0, 12'300};
    statsOf(summary, 'r') = {'r', 3, 0, -1};
    summary.confusions = {{'o', 'q', 3}, {'b', 'h', 2}, {'a', 'u', 1}};
    summary.totals = {4, 32, 3 * hourMs + 25 * 60'000, 76'050, 1};
    summary.characters = {{U'日', 3, 4, 4}, {U'明', 3, 3, 1}, {U'明', 5, 2, 0}, {U'面', 3, 5, 2},
                          {U'亭', 5, 2, 0}, {U'侈', 3, 1, 1}, {U'介', 3, 1, 0}};
    summary.codeSlips = {{U'面', 3, "mw", u'q', 2}, {U'明', 3, "a", u'c', 1},
                         {U'明', 5, "a", u'C', 1},  {U'亭', 5, "", u'y', 1},
                         {U'面', 3, "", u'1', 1},   {U'介', 3, "o", u'N', 1}};
    return summary;
}

history::ProgressSummary yearOfDrills() {
    history::ProgressSummary summary = withEveryLetter();
    const std::int64_t january1 = march3 - 61 * dayMs;
    constexpr int days = 365;
    std::int64_t best = 0;
    for (int day = 0; day < days; ++day) {
        if (day % 9 == 4 || day % 13 == 7)
            continue; // days off
        const double learnt = 1.0 - std::exp(-day / 120.0);
        const auto score = static_cast<std::int64_t>(
            4'000 + 72'000 * learnt + 6'000 * std::sin(day * 0.7) - 2'500 * (day % 5 == 0));
        summary.drills.push_back(
            {january1 + day * dayMs + (18 + day % 4) * hourMs, score, score > 75'000});
        best = std::max(best, score);
    }
    std::int64_t answers = 0;
    for (std::size_t i = 0; i < summary.letters.size(); ++i) {
        history::LetterStats& letter = summary.letters[i];
        letter.asked = 62'000 + static_cast<std::int64_t>(i * 37 % 11) * 100;
        const double share = 0.99 - 0.35 * std::pow(static_cast<double>((i * 7) % 24) / 23.0, 3);
        letter.right = static_cast<std::int64_t>(letter.asked * share);
        letter.medianResponseMs = 520 + static_cast<std::int64_t>((i * 11) % 24) * 41;
        answers += letter.asked;
    }
    summary.confusions = {{'a', 'w', 1'840}, {'w', 'a', 1'602}, {'j', 't', 1'210}, {'r', 'w', 998},
                          {'k', 'd', 870},   {'r', 'a', 755},   {'l', 'g', 630},   {'h', 'f', 512},
                          {'m', 'l', 401},   {'e', 'c', 388},   {'s', 'o', 120}};
    summary.totals.drills = static_cast<std::int64_t>(summary.drills.size());
    summary.totals.answers = answers;
    summary.totals.drilledMs = summary.totals.drills * hourMs;
    summary.totals.bestScore = best;
    for (const history::DrillPoint& drill : summary.drills)
        summary.totals.graduations += drill.graduated ? 1 : 0;
    return summary;
}

history::ProgressSummary withShapeAnswers(history::ProgressSummary summary) {
    summary.shapes = {{"冂", 3, 1, 1, true},
                      {"冖", 3, 2, 1, true},
                      {"匚", 3, 3, 1, false},
                      {"忄", 3, 4, 1, false},
                      {"乚", 5, 2, 0, false}};
    summary.shapeConfusions = {{"忄", 3, 's', 2}, {"冖", 3, 'p', 1}, {"乚", 5, 'a', 1}};
    summary.lastShapeVersion = 3;
    return summary;
}

std::vector<practice::PracticeAnswer> practiceAnswers() {
    constexpr double march3Days = 45719; // 3 March 2025 in the drill's day count
    constexpr double questionDays = 2.0 / 86'400;
    std::vector<practice::PracticeAnswer> answers;
    const auto add = [&](std::size_t item, bool right, int times) {
        for (int i = 0; i < times; ++i)
            answers.push_back({.item = item,
                               .right = right,
                               .responseMs = right ? 900 : 1400,
                               .dateTimeDays = march3Days + questionDays * answers.size()});
    };
    constexpr std::size_t a = 0, b = 1, d = 3, q = 16;
    add(a, false, 6);
    add(b, true, 10);
    add(d, true, 10);
    add(q, false, 6);
    add(a, true, 8);
    add(b, false, 4);
    return answers;
}

} // namespace progress_fixtures
