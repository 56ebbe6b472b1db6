// What the progress window shows, made from the history's summary without a toolkit: the colour
// scale and the coloured keyboard, the figures as text, the confusion rows and the score chart's
// layout, drill by drill with the days marked.
#include "base/decimal_text.h"
#include "base/letters.h"
#include "characters/character_chooser.h"
#include "characters/character_table.h"
#include "keyboard/key_table.h"
#include "keyboard/keyboard_picture.h"
#include "progress/character_progress.h"
#include "progress/character_texts.h"
#include "progress/confusion_rows.h"
#include "progress/figure_texts.h"
#include "progress/keyboard_colouring.h"
#include "progress/progress_view.h"
#include "progress/radical_practice_part.h"
#include "progress/score_chart.h"
#include "progress/share_colours.h"
#include "progress_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using progress_fixtures::dayMs;
using progress_fixtures::hourMs;
using progress_fixtures::march3;

// Leaves every time as it is, so a drill's day is its UTC day; compare the shifted conversion in
// DaysAreTheLearnersLocalDays.
const progress::ToLocalTime utc = [](std::int64_t ms) { return ms; };

// Keeps each UTF-16 unit below 0x80 as its char and turns every other unit into the same "?".
// Compare through it only results that should be ASCII; two different CJK texts of the same length
// would narrow alike.
std::string narrow(const std::u16string& text) {
    std::string narrowed;
    for (const char16_t c : text)
        narrowed += c < 0x80 ? std::string(1, static_cast<char>(c)) : "?";
    return narrowed;
}

// A line of codes as one text, its runs joined.
std::u16string lineText(const std::vector<progress::CodesRun>& runs) {
    // Drops each run's kind, so these checks see only what the line says; the kinds are checked on
    // their own in the CharacterTexts test.
    std::u16string text;
    for (const progress::CodesRun& run : runs)
        text += run.text;
    return text;
}

// Sum of the absolute differences of the three channels, e.g. (255,255,255) against (200,230,255)
// gives 55 + 25 + 0 = 80. The thresholds below (120 from white, 30 between neighbours) are in this
// measure.
int distance(ui::Color a, ui::Color b) {
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

// Sweeps 1,001 shares, 0.000 to 1.000 in steps of a thousandth, so no single share can slip close
// to white between coarser samples.
TEST(ShareColours, TellCloseSharesApartAndNeverLookLikeAKeyNeverAsked) {
    // A coloured key must never pass for a white one, whatever its share.
    for (int permille = 0; permille <= 1000; ++permille)
        EXPECT_GT(distance(progress::shareColour(permille / 1000.0), ui::colors::white), 120)
            << permille / 10.0 << " %";
    // Where a learner's shares mostly lie, five points apart look different.
    for (const double share : {0.75, 0.8, 0.85, 0.9, 0.95})
        EXPECT_GT(distance(progress::shareColour(share), progress::shareColour(share + 0.05)), 30)
            << share * 100 << " %";
    // Shares outside 0 to 1 are clamped: -0.5 colours as 0 and 1.5 as 1.
    EXPECT_EQ(progress::shareColour(-0.5), progress::shareColour(0.0));
    EXPECT_EQ(progress::shareColour(1.5), progress::shareColour(1.0));
}

TEST(ShareColours, AShareIsRightAnswersOverQuestionsAsked) {
    // The stats read {letter, asked, right, median ms}. Nothing asked gives no share rather than a
    // division by zero, while the third case, asked three times and never right, is a share of 0,
    // which still colours the key.
    EXPECT_EQ(progress::rightShare({'a', 0, 0, -1}), std::nullopt);
    EXPECT_EQ(progress::rightShare({'a', 8, 6, 900}), 0.75);
    EXPECT_EQ(progress::rightShare({'a', 3, 0, -1}), 0.0);
}

// Every letter asked, each with a share of its own: every white pixel of each letter key, its
// legend's loops too, takes the key's colour; no other pixel of the picture changes.
TEST(ColouredKeyboard, FillsEachAskedLetterKeyWholeAndNothingElse) {
    // Each letter is asked 24 times and right as often as its index, so every key gets a share of
    // its own (index/24); index 0 is asked but never right, so it is coloured too. A median of -1
    // means none.
    std::vector<history::LetterStats> letters;
    for (std::size_t i = 0; i < LetterTable.size(); ++i)
        letters.push_back(
            {static_cast<char>(LetterTable[i]), 24, static_cast<std::int64_t>(i), -1});
    // The uncoloured picture is the baseline: the expected image starts as its copy and only the
    // white pixels inside each asked key's face rectangles are replaced.
    const ui::Bitmap clean = keyboard::drawKeyboardPicture();
    const ui::Bitmap coloured = progress::colouredKeyboard(letters);

    std::vector<ui::Color> expected(static_cast<std::size_t>(clean.width() * clean.height()));
    for (int y = 0; y < clean.height(); ++y)
        for (int x = 0; x < clean.width(); ++x)
            expected[static_cast<std::size_t>(y * clean.width() + x)] = clean.pixel(x, y);
    for (const history::LetterStats& letter : letters) {
        const keyboard::KeyRow& key = *keyboard::findKeyRow(static_cast<char16_t>(letter.letter));
        // Must divide by the same 24 questions each letter was asked above.
        const ui::Color colour = progress::shareColour(letter.right / 24.0);
        for (const ui::Rect& face : key.face)
            for (int y = face.top; y < face.bottom(); ++y)
                for (int x = face.left; x < face.right(); ++x)
                    if (clean.pixel(x, y) == ui::colors::white)
                        expected[static_cast<std::size_t>(y * clean.width() + x)] = colour;
    }
    // Counts mismatches over the whole picture, so a colour spilling outside a face, or painted
    // over a letter's dark ink, fails as surely as a white pixel left unfilled.
    int wrong = 0;
    for (int y = 0; y < clean.height(); ++y)
        for (int x = 0; x < clean.width(); ++x)
            wrong +=
                coloured.pixel(x, y) != expected[static_cast<std::size_t>(y * clean.width() + x)];
    EXPECT_EQ(wrong, 0);
}

TEST(ColouredKeyboard, LeavesKeysNeverAskedWhiteAndLabelsOnlyKeysTypedTo) {
    // a asked never; b right 5 of 5 with a 480 ms median; c asked twice, never right, no median; x
    // right 4 of 4 with a median.
    const std::vector<history::LetterStats> letters{
        {'a', 0, 0, -1}, {'b', 5, 5, 480}, {'c', 2, 0, -1}, {'x', 4, 4, 300}};
    // Only a, asked zero times, is passed: a key never asked must leave the picture identical to
    // the uncoloured one.
    EXPECT_EQ(progress::colouredKeyboard({letters.data(), 1}), keyboard::drawKeyboardPicture());
    // x is not a letter of the drill and has no radical: no label, no colour.
    const auto labels = progress::medianLabels(letters);
    ASSERT_EQ(labels.size(), 2u);
    // b's label carries its 480 ms median as seconds with two decimals and sits on the first
    // rectangle of its key's face.
    EXPECT_EQ(labels[0].letter, 'b');
    EXPECT_EQ(narrow(labels[0].text), "0.48");
    EXPECT_EQ(labels[0].face, keyboard::findKeyRow(u'b')->face.front());
}

TEST(FigureTexts, NumbersDurationsAndSeconds) {
    struct Grouped {
        std::int64_t value;
        const char* text;
    };
    // The smallest int64 cannot be negated, so it checks that the sign and digits come out without
    // overflow.
    for (const Grouped c :
         {Grouped{0, "0"}, Grouped{999, "999"}, Grouped{1'000, "1,000"},
          Grouped{1'512'340, "1,512,340"}, Grouped{-1'250, "-1,250"},
          Grouped{std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(narrow(progress::groupedDecimal(c.value)), c.text);
    // decimalText writes no separators, where groupedDecimal would give "2,025".
    EXPECT_EQ(narrow(decimalText(2025)), "2025");

    struct Duration {
        std::int64_t ms;
        std::u16string text;
    };
    // Below an hour, minutes and two-digit seconds; from an hour on, grouped hours and two-digit
    // minutes with the seconds dropped. 59,999 ms shows 0分59秒, so the leftover milliseconds are
    // cut off, not rounded.
    for (const Duration& c :
         {Duration{0, u"0分00秒"}, Duration{59'999, u"0分59秒"}, Duration{61'000, u"1分01秒"},
          Duration{hourMs - 1, u"59分59秒"}, Duration{hourMs, u"1小時00分"},
          Duration{1'234 * hourMs + 5 * 60'000 + 59'000, u"1,234小時05分"}})
        EXPECT_EQ(progress::durationText(c.ms), c.text) << c.ms;

    struct Seconds {
        std::int64_t ms;
        const char* text;
    };
    // Seconds keep three significant figures and round: 9,994 ms is 9.99, while 9,996 ms rounds up
    // to ten and then shows one decimal, "10.0"; 12,345 ms is 12.3.
    for (const Seconds c : {Seconds{0, "0.00"}, Seconds{840, "0.84"}, Seconds{9'994, "9.99"},
                            Seconds{9'996, "10.0"}, Seconds{12'345, "12.3"}})
        EXPECT_EQ(narrow(progress::secondsText(c.ms)), c.text) << c.ms;
}

TEST(ConfusionRows, MostFrequentFirstWithTheirRadicalsUpToTheLimit) {
    // Trace with a limit of 3: x→a (9) and b→z (8) involve letters without radicals and yield no
    // rows, leaving y→r 7, j→t 7, a→w 2, e→c 1; sorted by count with the tie in history order, the
    // first three are y→r, j→t, a→w.
    const std::vector<history::Confusion> confusions{{'a', 'w', 2}, {'y', 'r', 7}, {'x', 'a', 9},
                                                     {'j', 't', 7}, {'b', 'z', 8}, {'e', 'c', 1}};
    const auto rows = progress::confusionRows(confusions, 3);
    ASSERT_EQ(rows.size(), 3u);
    // x and z are no letters of the drill: those rows have no radicals to show.
    EXPECT_EQ(rows[0].askedRadical, u'卜');
    EXPECT_EQ(rows[0].askedLetter, 'y');
    EXPECT_EQ(rows[0].typedRadical, u'口');
    EXPECT_EQ(rows[0].typedLetter, 'r');
    EXPECT_EQ(rows[0].count, 7);
    EXPECT_EQ(rows[1].askedRadical, u'十') << "a tie keeps the history's order";
    EXPECT_EQ(rows[1].typedRadical, u'廿');
    EXPECT_EQ(rows[2].askedRadical, u'日');
    EXPECT_EQ(rows[2].typedRadical, u'田');
    // The limit is only an upper bound: with 10, the four rows that have radicals come back.
    EXPECT_EQ(progress::confusionRows(confusions, 10).size(), 4u);
}

TEST(ConfusionRows, EachLetterHasTheRadicalTheDrillShowsForIt) {
    // Letters and radicals correspond by index in the two tables.
    for (std::size_t i = 0; i < LetterTable.size(); ++i)
        EXPECT_EQ(radicalOf(LetterTable[i]), RadicalTable[i]);
    // Uppercase, digits and NUL map to 0, the same "no radical" as the letters outside the drill.
    for (const char other : {'x', 'z', 'A', '1', '\0'})
        EXPECT_EQ(radicalOf(static_cast<char16_t>(other)), 0) << other;
}

// 900 pixels wide from x = 100, so right() is 1,000; 900 / 72 is 12.5, hence the tick limit.
constexpr ui::Rect plot{100, 50, 900, 200};
constexpr int tickSpacing = 72; // at most 12 date ticks in the plot's width

// Drills every `every` milliseconds from first to last, both included.
std::vector<history::DrillPoint> drillsEvery(std::int64_t every, std::int64_t first,
                                             std::int64_t last) {
    // Every drill scores 1,000 and none graduates, so these charts differ only in timing. last is
    // included only when it falls on a step, and first after last gives no drills.
    std::vector<history::DrillPoint> drills;
    for (std::int64_t start = first; start <= last; start += every)
        drills.push_back({start, 1'000, false});
    return drills;
}

// Only each date tick's first line; the second line (the year) is read separately where it
// matters.
std::vector<std::u16string> labelsOf(const progress::ScoreChart& chart) {
    std::vector<std::u16string> labels;
    for (const progress::ChartTick& tick : chart.dateTicks)
        labels.push_back(tick.label);
    return labels;
}

TEST(ScoreChart, FiveDrillsOnOneDayReadAsAClimbBetweenTheDaysBeforeAndAfter) {
    // One drill on 3 March, five rising ones in the evening of the 4th, one on the 5th.
    std::vector<history::DrillPoint> drills{{march3 + 19 * hourMs, 5'000, false}};
    for (int i = 0; i < 5; ++i)
        drills.push_back(
            {march3 + dayMs + 18 * hourMs + i * 20 * 60'000, 10'000 + i * 10'000, false});
    drills.push_back({march3 + 2 * dayMs + 19 * hourMs, 20'000, false});
    const auto chart = progress::layOutScoreChart(drills, plot, utc, tickSpacing);

    ASSERT_EQ(chart.points.size(), 7u);
    // Points are spaced by drill index, not by time: seven drills take 900/7 px each and sit at
    // their slot's centre, so the five drills of one evening spread as wide as the days apart.
    const double step = plot.width / 7.0;
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(chart.points[i].x, plot.left + (i + 0.5) * step) << "drill " << i;
    // Drills 1 to 5 are the evening's rising scores; a higher score has a smaller y, higher up the
    // window.
    for (std::size_t i = 2; i < 6; ++i)
        EXPECT_LT(chart.points[i].y, chart.points[i - 1].y) << "drill " << i << " climbs";
    // Each day is marked under its first drill.
    EXPECT_EQ(labelsOf(chart), (std::vector<std::u16string>{u"3月3日", u"3月4日", u"3月5日"}));
    ASSERT_EQ(chart.dateTicks.size(), 3u);
    // Ticks fall on drills 0, 1 and 6, the first drill of each day, not at midnight positions.
    EXPECT_DOUBLE_EQ(chart.dateTicks[0].position, chart.points[0].x);
    EXPECT_DOUBLE_EQ(chart.dateTicks[1].position, chart.points[1].x);
    EXPECT_DOUBLE_EQ(chart.dateTicks[2].position, chart.points[6].x);
}

TEST(ScoreChart, OneDrillStandsInTheMiddle) {
    const auto chart =
        progress::layOutScoreChart(drillsEvery(dayMs, march3, march3), plot, utc, tickSpacing);
    ASSERT_EQ(chart.points.size(), 1u);
    // A single slot is the whole width, so its centre is 100 + 450 = 550.
    EXPECT_DOUBLE_EQ(chart.points[0].x, plot.left + plot.width / 2.0);
    EXPECT_EQ(labelsOf(chart), std::vector<std::u16string>{u"3月3日"});
}

// labels are the ticks' first lines, years their second lines, where an empty text means no year
// is written.
struct DayTicks {
    const char* name;
    std::vector<history::DrillPoint> drills;
    std::vector<std::u16string> labels;
    std::vector<std::u16string> years;
};

TEST(ScoreChart, TheDaysMarkedSuitTheSpanOfTheHistory) {
    const std::int64_t evening = march3 + 20 * hourMs;
    // 61 days before march3, the fixture's first day of that year; december30 is two days earlier,
    // in the year before.
    const std::int64_t january1 = march3 - 61 * dayMs;
    const std::int64_t december30 = january1 - 2 * dayMs;
    const DayTicks cases[] = {
        {"one evening",
         drillsEvery(hourMs / 2, evening, evening + hourMs),
         {u"3月3日"},
         {u"2025年"}},
        {"three days",
         drillsEvery(dayMs, evening, evening + 2 * dayMs),
         {u"3月3日", u"3月4日", u"3月5日"},
         {u"2025年", u"", u""}},
        {"nineteen days: the first drill of each week",
         drillsEvery(dayMs, evening + 2 * dayMs, evening + 20 * dayMs),
         {u"3月5日", u"3月10日", u"3月17日"},
         {u"2025年", u"", u""}},
        {"over new year: the year where it changes",
         drillsEvery(dayMs, december30 - 20 * dayMs, december30 + 30 * dayMs),
         {u"12月10日", u"12月16日", u"12月23日", u"12月30日", u"1月6日", u"1月13日", u"1月20日",
          u"1月27日"},
         {u"2024年", u"", u"", u"", u"2025年", u"", u"", u""}},
        {"a year: months, February too close to January's few drills to be named",
         drillsEvery(dayMs, january1 + 14 * dayMs, january1 + 364 * dayMs),
         {u"1月", u"3月", u"4月", u"5月", u"6月", u"7月", u"8月", u"9月", u"10月", u"11月",
          u"12月"},
         {u"2025年", u"", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
        {"ten years: years",
         drillsEvery(30 * dayMs, january1 - 5 * 365 * dayMs, january1 + 5 * 365 * dayMs),
         {u"2020年", u"2021年", u"2022年", u"2023年", u"2024年", u"2025年", u"2026年", u"2027年",
          u"2028年", u"2029年"},
         {u"", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
        {"three drills a day for a week: days",
         drillsEvery(8 * hourMs, march3 + 4 * hourMs, march3 + 6 * dayMs + 20 * hourMs),
         {u"3月3日", u"3月4日", u"3月5日", u"3月6日", u"3月7日", u"3月8日", u"3月9日"},
         {u"2025年", u"", u"", u"", u"", u"", u""}},
    };
    for (const DayTicks& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chart = progress::layOutScoreChart(c.drills, plot, utc, tickSpacing);
        std::vector<std::u16string> years;
        // Starting one spacing left of the plot lets the first tick sit at plot.left itself; each
        // later tick must be at least a spacing past the one before and left of the plot's right
        // edge.
        double before = plot.left - tickSpacing;
        for (const progress::ChartTick& tick : chart.dateTicks) {
            years.push_back(tick.secondLine);
            EXPECT_GE(tick.position - before, tickSpacing) << "labels that meet";
            EXPECT_LT(tick.position, plot.right());
            before = tick.position;
        }
        EXPECT_EQ(labelsOf(chart), c.labels);
        EXPECT_EQ(years, c.years);
    }
}

TEST(ScoreChart, DaysAreTheLearnersLocalDays) {
    // 15:00 and 20:00 UTC on 3 March, eight hours east: 23:00 on the 3rd and 04:00 on the 4th.
    const progress::ToLocalTime eightHoursEast = [](std::int64_t ms) { return ms + 8 * hourMs; };
    const std::vector<history::DrillPoint> drills{{march3 + 15 * hourMs, 1'000, false},
                                                  {march3 + 20 * hourMs, 1'000, false}};
    EXPECT_EQ(labelsOf(progress::layOutScoreChart(drills, plot, eightHoursEast, tickSpacing)),
              (std::vector<std::u16string>{u"3月3日", u"3月4日"}));
    EXPECT_EQ(labelsOf(progress::layOutScoreChart(drills, plot, utc, tickSpacing)),
              std::vector<std::u16string>{u"3月3日"});
}

TEST(ScoreChart, ScoresRunFromZeroOrTheLowestUpToARoundNumberAboveTheBest) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> scores;
        std::vector<std::u16string> ticks; // top first
        bool graduationLine;
    };
    const Case cases[] = {
        {"a learner's first drills",
         {1'200, 3'450, 2'900},
         {u"4,000", u"3,000", u"2,000", u"1,000", u"0"},
         false},
        {"below zero",
         {-1'250, 600},
         {u"1,000", u"500", u"0", u"-500", u"-1,000", u"-1,500"},
         false},
        {"every score zero", {0, 0}, {u"100", u"0"}, false},
        {"graduated", {20'000, 76'050}, {u"80,000", u"60,000", u"40,000", u"20,000", u"0"}, true},
        {"a year", {4'000, 81'047}, {u"100,000", u"75,000", u"50,000", u"25,000", u"0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<history::DrillPoint> drills;
        for (std::size_t i = 0; i < c.scores.size(); ++i)
            drills.push_back(
                {march3 + static_cast<std::int64_t>(i) * dayMs, c.scores[i], c.scores[i] > 75'000});
        const auto chart = progress::layOutScoreChart(drills, plot, utc, tickSpacing);
        std::vector<std::u16string> ticks;
        for (const progress::ChartTick& tick : chart.scoreTicks)
            ticks.insert(ticks.begin(), tick.label);
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_DOUBLE_EQ(chart.scoreTicks.front().position, plot.bottom());
        EXPECT_DOUBLE_EQ(chart.scoreTicks.back().position, plot.top);
        EXPECT_EQ(chart.graduationY.has_value(), c.graduationLine);
        for (std::size_t i = 0; i < c.scores.size(); ++i) {
            EXPECT_GE(chart.points[i].y, plot.top);
            EXPECT_LE(chart.points[i].y, plot.bottom());
        }
    }
}

TEST(ProgressView, IsEmptyOnlyWithoutDrillsAndAnswers) {
    // A default summary, with no drills and no answers, is the only empty view here.
    EXPECT_TRUE(progress::makeProgressView({}, utc).empty);
    // A drill left with ESC before its first answer is a drill all the same.
    history::ProgressSummary quitAtOnce;
    // A drill with score 0 and no answers still counts, and gets its point on the chart.
    quitAtOnce.drills = {{march3, 0, false}};
    quitAtOnce.totals.drills = 1;
    const auto view = progress::makeProgressView(quitAtOnce, utc);
    EXPECT_FALSE(view.empty);
    EXPECT_EQ(view.chart.points.size(), 1u);
}

TEST(ProgressView, AHistoryOfTheCharactersDrillAloneIsNotEmpty) {
    history::ProgressSummary characters;
    // Characters answered in the characters drill alone, with no letter drills, are enough for a
    // view.
    characters.characters = {{U'日', 3, 1, 0}};
    EXPECT_FALSE(progress::makeProgressView(characters, utc).empty);
}

// Quick codes are recorded as version 0: their rows show the Quick codes, named so, beside the
// Cangjie codes of the same character, and a slip is judged against the Quick code.
TEST(CharacterPart, TellsQuickCodesFromCangjieCodes) {
    history::ProgressSummary summary;
    // The second field is the code version: 0 for Quick, 3 for Cangjie 3.
    summary.characters = {{U'拿', 0, 2, 0}, {U'拿', 3, 1, 0}};
    // After typing "o" of 拿, m was typed twice; against Quick's oq the expected letter is q, so m
    // is a slip, though it would be right in Cangjie's omrq.
    summary.codeSlips = {{U'拿', 0, "o", u'm', 2}};
    // The last two arguments bound the missed rows and the slip rows, as the limit checks below
    // show.
    const progress::CharacterPart part = progress::characterPart(summary, 3, 10);
    ASSERT_EQ(part.missed.size(), 1u);
    ASSERT_EQ(part.missed[0].codes.size(), 2u);
    EXPECT_EQ(part.missed[0].codes[0], (progress::VersionCodes{0, {{"oq", u"人手"}}}))
        << "a Quick code has no parts";
    EXPECT_EQ(lineText(progress::codesLine(part.missed[0].codes[0])), u"速成 人手 oq");
    EXPECT_EQ(lineText(progress::codesLine(part.missed[0].codes[1])), u"第三代 人一口手 omrq");
    ASSERT_EQ(part.slips.size(), 1u);
    EXPECT_EQ(part.slips[0].expectedLetter, 'q') << "the Quick code's second letter, not omrq's";
}

TEST(CharacterPart, CountsTheCharactersAnsweredRightInEachGradeOfTheTable) {
    const progress::CharacterPart part =
        progress::characterPart(progress_fixtures::smallHistory(), 10, 10);
    // Counts the table's entries in each grade; gradeStepOf is 1-based, hence the -1 index.
    std::vector<std::int64_t> tableCounts(progress::gradeSteps);
    for (const characters::CharacterEntry& entry : characters::characterTable())
        ++tableCounts[static_cast<std::size_t>(characters::gradeStepOf(entry) - 1)];
    const std::int64_t answeredRight[] = {3, 0, 0, 0, 0, 1, 0};
    ASSERT_EQ(part.grades.size(), 7u);
    for (std::size_t i = 0; i < part.grades.size(); ++i) {
        EXPECT_EQ(part.grades[i].step, static_cast<int>(i + 1));
        EXPECT_EQ(part.grades[i].charactersRight, answeredRight[i]) << "step " << i + 1;
        EXPECT_EQ(part.grades[i].characters, tableCounts[i]) << "step " << i + 1;
    }
    // The figure reads right over the grade's size, the size grouped with commas.
    EXPECT_EQ(narrow(progress::gradeFigure({1, 3, 1'234})), "3 / 1,234");
}

TEST(CharacterPart, ListsTheMostMissedFirstWithTheirCodesInEachVersionMissed) {
    const progress::CharacterPart part =
        progress::characterPart(progress_fixtures::smallHistory(), 3, 10);
    ASSERT_EQ(part.missed.size(), 3u) << "at most the limit";
    EXPECT_EQ(part.missed[0].character, U'明');
    EXPECT_EQ(part.missed[0].misses, 4);
    EXPECT_EQ(part.missed[0].answers, 5);
    const characters::CodeParts bright{{"a", U'日'}, {"b", U'月'}};
    EXPECT_EQ(part.missed[0].codes,
              (std::vector<progress::VersionCodes>{{3, {{"ab", u"日月", bright}}},
                                                   {5, {{"ab", u"日月", bright}}}}))
        << "明 with its parts in both versions";
    EXPECT_EQ(part.missed[1].character, U'面');
    EXPECT_EQ(part.missed[1].codes, (std::vector<progress::VersionCodes>{
                                        {3, {{"mwsl", u"一田尸中"}, {"mwyl", u"一田卜中"}}}}));
    EXPECT_EQ(part.missed[2].character, U'亭');
    EXPECT_EQ(part.missed[2].codes[0].cangjieVersion, 5) << "drilled in Cangjie 5 alone";
    EXPECT_EQ(part.missed[2].codes[0].codes[0].letters, "xyrbn");
    // Five letters give four radicals because x contributes none.
    EXPECT_EQ(part.missed[2].codes[0].codes[0].radicals, u"卜口月弓")
        << "x has no radical of its own";
    EXPECT_EQ(lineText(progress::codesLine(part.missed[1].codes[0])),
              u"第三代 一田尸中 mwsl · 一田卜中 mwyl");
    // The figure reads misses over answers.
    EXPECT_EQ(progress::missedFigure(part.missed[0]), u"4 / 5");
}

TEST(CharacterPart, SlipsAreTheLettersAskedInsideCodesWithTheirPlaceAndWhatWasTyped) {
    const progress::CharacterPart part =
        progress::characterPart(progress_fixtures::smallHistory(), 10, 10);
    struct Slip {
        int position;
        char expected;
        char16_t expectedRadical;
        char typed;
        char16_t typedRadical;
        std::int64_t count;
    };
    // position is the 1-based place in the code of the letter expected, as placeText(3) writes
    // 第3碼.
    const std::vector<Slip> slips{{2, 'b', u'月', 'c', u'金', 2},
                                  {3, 's', u'尸', 'q', u'手', 2},
                                  {2, 'l', u'中', 'n', u'弓', 1}};
    ASSERT_EQ(part.slips.size(), slips.size());
    for (std::size_t i = 0; i < slips.size(); ++i) {
        EXPECT_EQ(part.slips[i].position, slips[i].position) << i;
        EXPECT_EQ(part.slips[i].expectedLetter, slips[i].expected) << i;
        EXPECT_EQ(part.slips[i].expectedRadical, slips[i].expectedRadical) << i;
        EXPECT_EQ(part.slips[i].typedLetter, slips[i].typed) << i;
        EXPECT_EQ(part.slips[i].typedRadical, slips[i].typedRadical) << i;
        EXPECT_EQ(part.slips[i].count, slips[i].count) << i;
    }
    // A slip limit of 1 keeps only the first, most frequent slip.
    EXPECT_EQ(progress::characterPart(progress_fixtures::smallHistory(), 10, 1).slips.size(), 1u);
    EXPECT_EQ(progress::placeText(3), u"第3碼");
}

// Each code of a missed character is split into its head and body, each a run of its own for
// the drill's colours; a code without parts stays plain, in radicals and letters.
TEST(CharacterTexts, ACodesLineHoldsEachCodesPartsOrElseItsRadicalsAndLetters) {
    using Kind = progress::CodesRun::Kind;
    // 好-style split: v is the head, nd the body, each with its radical.
    const characters::CodeParts good{{"v", U'女'}, {"nd", U'子'}};
    const characters::CodeParts bright{{"a", U'日'}, {"b", U'月'}};
    const struct {
        progress::VersionCodes codes;
        std::vector<progress::CodesRun> runs;
    } rows[] = {
        {{3, {{"vnd", u"女弓木", good}}},
         {{Kind::plain, u"第三代 "}, {Kind::head, u"女 V"}, {Kind::body, u" ＋ 子 N D"}}},
        // A code without parts between two with them: the separators join the plain text.
        {{5, {{"ab", u"日月", bright}, {"mwsl", u"一田尸中"}, {"vnd", u"女弓木", good}}},
         {{Kind::plain, u"第五代 "},
          {Kind::head, u"日 A"},
          {Kind::body, u" ＋ 月 B"},
          {Kind::plain, u" · 一田尸中 mwsl · "},
          {Kind::head, u"女 V"},
          {Kind::body, u" ＋ 子 N D"}}},
        {{0, {{"oq", u"人手"}}}, {{Kind::plain, u"速成 人手 oq"}}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(progress::codesLine(row.codes), row.runs);
}

TEST(ProgressView, TotalsInTheirOrderAsText) {
    // Totals keep a fixed order; counts are grouped decimals and the duration uses durationText's
    // hours-and-minutes form.
    const auto view = progress::makeProgressView(progress_fixtures::smallHistory(), utc);
    std::vector<std::u16string> values;
    for (const progress::TotalFigure& figure : view.totals)
        values.push_back(figure.value);
    EXPECT_EQ(values, (std::vector<std::u16string>{u"4", u"32", u"3小時25分", u"76,050", u"1"}));
}

// The practice's view of the radicals after the fixture's answers: each answered radical's trend
// and whether it is in the focus, the estimates in the order of how well each is held, and the
// focus as its radicals.
TEST(RadicalPracticePart, HoldsEachRadicalsEstimateTrendAndFocus) {
    using practice::Trend;
    const progress::RadicalPracticePart part =
        progress::makeRadicalPracticePart(progress_fixtures::practiceAnswers());
    // One entry per drill letter, in LetterTable's order, answered or not.
    ASSERT_EQ(part.radicals.size(), LetterTable.size());
    const auto of = [&](char letter) { return part.radicals[LetterTable.find(letter)]; };
    const struct {
        char letter;
        Trend trend;
        bool inFocus;
    } cases[] = {{'a', Trend::improving, false},
                 {'b', Trend::slipping, true},
                 {'d', Trend::steady, false},
                 {'q', Trend::steady, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(of(c.letter).letter, c.letter);
        EXPECT_TRUE(of(c.letter).answered) << c.letter;
        EXPECT_EQ(of(c.letter).trend, c.trend) << c.letter;
        EXPECT_EQ(of(c.letter).inFocus, c.inFocus) << c.letter;
    }
    // Estimates are strictly ordered d, a, b, q, best held first.
    EXPECT_GT(of('d').estimate, of('a').estimate);
    EXPECT_GT(of('a').estimate, of('b').estimate);
    EXPECT_GT(of('b').estimate, of('q').estimate);
    EXPECT_FALSE(of('c').answered);
    EXPECT_FALSE(of('c').inFocus);
    // The focus is written as the in-focus letters' radicals, b's 月 then q's 手; with no answers it
    // is empty.
    EXPECT_EQ(part.focus, u"月手");
    EXPECT_TRUE(progress::makeRadicalPracticePart({}).focus.empty());
}

} // namespace
