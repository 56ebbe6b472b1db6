#include "progress/figure_texts.h"
#include "progress/panel_painting.h"

#include <algorithm>
#include <cmath>

namespace progress {

using namespace style;

void paintHeading(Canvas& canvas, const ui::Rect& area, std::u16string_view chinese,
                  std::u16string_view english, const HeadingSizes& sizes) {
    constexpr Alignment bottomLeft{Alignment::Across::left, Alignment::Down::bottom};
    const TextStyle kai{Face::kai, sizes.chinese, text};
    canvas.text(area, bottomLeft, kai, chinese);
    const int englishLeft = canvas.textWidth(kai, chinese) + sizes.gap;
    canvas.text({area.left + englishLeft, area.top, area.width - englishLeft,
                 area.height - sizes.englishRaised},
                bottomLeft, {Face::latin, sizes.english, quietText}, english);
}

void paintPanelTop(Canvas& canvas, const ui::Rect& panel, std::u16string_view chinese,
                   std::u16string_view english, std::initializer_list<ColumnName> names) {
    paintHeading(canvas, panels::heading(panel), chinese, english);
    const ui::Rect row = panels::columnNames(panel);
    for (const ColumnName& name : names)
        canvas.text(panels::cell(panel, row, name.column), {name.across, Alignment::Down::middle},
                    {Face::latin, panels::columnSize, quietText}, name.name);
    canvas.fill({panel.left, row.bottom() + 1, panel.width, 1}, rule);
}

void paintNoRows(Canvas& canvas, const ui::Rect& firstRow, std::u16string_view words) {
    canvas.text(firstRow, align::left, {Face::latin, confusions::countSize, quietText}, words);
}

int barLength(const ui::Rect& bar, std::int64_t part, std::int64_t whole) {
    return whole <= 0 ? 0
                      : static_cast<int>(
                            std::lround(static_cast<double>(bar.width) * static_cast<double>(part) /
                                        static_cast<double>(whole)));
}

void paintConfusion(Canvas& canvas, const ConfusionCells& at, const ConfusionRow& confusion,
                    std::int64_t mostFrequent) {
    const char16_t asked = confusion.askedRadical;
    const char16_t askedLetter = static_cast<char16_t>(confusion.askedLetter);
    canvas.text(at.askedRadical, align::centre, {Face::kai, confusions::radicalSize, text},
                std::u16string_view(&asked, 1));
    canvas.text(at.askedLetter, align::left, {Face::latin, confusions::letterSize, quietText},
                std::u16string_view(&askedLetter, 1));
    paintTypedInstead(canvas, at, confusion, mostFrequent);
}

void paintTypedInstead(Canvas& canvas, const ConfusionCells& at, const ConfusionRow& confusion,
                       std::int64_t mostFrequent) {
    const TextStyle letter{Face::latin, confusions::letterSize, quietText};
    const char16_t typed = confusion.typedRadical;
    const char16_t typedLetter = static_cast<char16_t>(confusion.typedLetter);
    canvas.text(at.arrow, align::centre, letter, u"→");
    canvas.text(at.typedRadical, align::centre, {Face::kai, confusions::radicalSize, text},
                std::u16string_view(&typed, 1));
    canvas.text(at.typedLetter, align::left, letter, std::u16string_view(&typedLetter, 1));
    canvas.fill({at.bar.left, at.bar.top,
                 std::max(barLength(at.bar, confusion.count, mostFrequent), 1), at.bar.height},
                confusionBar);
    canvas.text(at.count, align::right, {Face::latin, confusions::countSize, text},
                groupedDecimal(confusion.count));
}

} // namespace progress
