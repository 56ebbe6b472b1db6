/*
 * Paints the practice panel: the heading, the focus line, then one cell per radical estimate in
 * the grid of practice_panel_style.h. A cell may get a focus tile, then its radical, quieter when
 * not yet answered. Only answered radicals also get a rounded percentage and a trend mark. The
 * trend mark is drawn by paintTrend in the colour trendColour picks.
 */
#include "base/letters.h"
#include "progress/panel_painting.h"
#include "progress/practice_panel_style.h"
#include "progress/progress_texts.h"

#include <cmath>
#include <string>
#include <vector>

namespace progress {

namespace {

ui::Color trendColour(practice::Trend trend) {
    using namespace style::practice_panel;
    switch (trend) {
    case practice::Trend::improving:
        return improving;
    case practice::Trend::slipping:
        return slipping;
    case practice::Trend::steady:
        break;
    }
    // Steady leaves the switch and takes this colour, as does any value the switch does not name.
    return steady;
}

// A chevron up for improving, down for slipping, a level stroke for steady.
void paintTrend(Canvas& canvas, const ui::Rect& area, practice::Trend trend) {
    const double left = area.left;
    const double right = area.left + area.width;
    const double top = area.top;
    const double bottom = area.top + area.height;
    const double middleX = (left + right) / 2;
    const double middleY = (top + bottom) / 2;
    // For a 10 × 10 area at (x, y), improving gives (x, y+10), (x+5, y), (x+10, y+10): up and back
    // down.
    std::vector<ui::PointF> points;
    switch (trend) {
    case practice::Trend::improving:
        points = {{left, bottom}, {middleX, top}, {right, bottom}};
        break;
    case practice::Trend::slipping:
        points = {{left, top}, {middleX, bottom}, {right, top}};
        break;
    case practice::Trend::steady:
        points = {{left, middleY}, {right, middleY}};
        break;
    }
    canvas.polyline(points, style::practice_panel::trendWidth, trendColour(trend));
}

} // namespace

void paintPracticePanel(Canvas& canvas, const RadicalPracticePart& part) {
    using namespace style::practice_panel;
    paintHeading(canvas, heading, progress_texts::practiceHeading,
                 progress_texts::practiceHeadingEnglish);
    // With an empty focus, the practiceNoFocus text follows the label instead.
    canvas.text(focusLine, align::left, {Face::kai, focusSize, style::text},
                progress_texts::practiceFocus +
                    (part.focus.empty() ? progress_texts::practiceNoFocus : part.focus));
    // i indexes both part.radicals and RadicalTable, so the two must be in the same order. cell
    // puts eight to a row; index 9 is row 1, column 1.
    for (std::size_t i = 0; i < part.radicals.size(); ++i) {
        const RadicalEstimate& radical = part.radicals[i];
        const ui::Rect at = cell(static_cast<int>(i));
        // The tile is filled before the radical so the glyph lies over it.
        if (radical.inFocus)
            canvas.fill(at, focusTile);
        const char16_t glyph = RadicalTable[i];
        canvas.text(radicalArea(at), align::centre,
                    {Face::kai, radicalSize, radical.answered ? style::text : style::quietText},
                    std::u16string_view(&glyph, 1));
        if (!radical.answered)
            continue;
        // The estimate × 100 is rounded half away from zero: 0.125 gives 12.5 and then 13.
        const auto percent = static_cast<int>(std::lround(100 * radical.estimate));
        const std::string digits = std::to_string(percent);
        // The digits are widened one char at a time into UTF-16 for the canvas.
        canvas.text(estimateArea(at), align::right, {Face::latin, estimateSize, style::text},
                    std::u16string(digits.begin(), digits.end()));
        paintTrend(canvas, trendArea(at), radical.trend);
    }
}

} // namespace progress
