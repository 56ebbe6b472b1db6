#pragma once

#include "history/progress_summary.h"
#include "practice/practice_answer.h"

#include <cstdint>
#include <vector>

// Summaries of the history for the progress window's tests, with counts known by heart.
namespace progress_fixtures {

// 2025-03-03 00:00 UTC, a Monday.
inline constexpr std::int64_t march3 = 1'740'960'000'000;
inline constexpr std::int64_t hourMs = 3'600'000;
inline constexpr std::int64_t dayMs = 24 * hourMs;

// Four drills at 19:00 UTC on 3, 4, 7 and 11 March 2025, scoring 12,000, 30,000, 21,000 and
// 76,050, the last one graduated. Letters asked: a 9 right of 10 (median 0.84 s), b 1 of 4
// (2.15 s), d 5 of 5 (0.61 s), o 5 of 8 (1.32 s), q 0 of 2 (12.3 s), r 0 of 3, each time
// run out (no median); no other letter. Confused: o typed as q 3 times, b as h twice, a as u
// once.
// Characters: 日 4 right of 4 (Cangjie 3); 明 1 of 3 (3) and 0 of 2 (5); 面 2 of 5 (3); 亭 0 of 2
// (5); 侈 1 of 1; 介 0 of 1 (grade 4). Answered right: 3 of grade 1 (日明面), 1 of grade 6 (侈),
// none of the others; most missed 明 4, 面 3, 亭 2, 介 1. Slips in codes: the third letter of 面
// (s 尸) typed as q twice, the second of 明 (b 月) as c once in each version, the second of 介
// (l 中) as N once; left out, the first of 亭 in Cangjie 5 (x, no radical) and a 1 typed into 面.
history::ProgressSummary smallHistory();

// The summary with answers of the shapes drill in Cangjie 3: 冖 (月) and 冂 (月) last answered
// right, 忄 (心) and 匚 (尸) last missed, 忄 typed as 尸's s twice and 冖 as 心's p once; and
// 乚 answered only in Cangjie 5, which the page of version 3 does not show.
history::ProgressSummary withShapeAnswers(history::ProgressSummary summary);

// The radical drill's answers as the practice takes them, one drill of a day: 日 (a) missed six
// times then right eight times, improving; 月 (b) right ten times then missed four, slipping and
// in the focus; 木 (d) right ten times, steady; 手 (q) missed six times, in the focus; no other.
std::vector<practice::PracticeAnswer> practiceAnswers();

// An uneven year of one drill a day, every letter asked, for the look of a full window.
history::ProgressSummary yearOfDrills();

} // namespace progress_fixtures
