#include "progress/qt/totals_painting.h"

#include "progress/panel_style.h"
#include "progress/progress_layout.h"
#include "progress/qt/progress_style.h"
#include "progress/qt/text_painting.h"
#include "ui/qt/qt_conversions.h"

#include <QFontMetrics>
#include <QPainter>

namespace progress_qt {

void paintTotals(QPainter& painter, std::span<const progress::TotalFigure> totals) {
    using namespace progress::style::totals;
    const int count = static_cast<int>(totals.size());
    if (count == 0)
        return;
    const ui::Rect band = progress::layout::totals;
    const int width = (band.width - gap * (count - 1)) / count;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        const progress::TotalFigure& figure = totals[static_cast<std::size_t>(i)];
        const ui::Rect tile{band.left + i * (width + gap), band.top, width, band.height};
        painter.setPen(Qt::NoPen);
        painter.setBrush(progress_style::tile);
        painter.drawRoundedRect(qtui::toQRect(tile), cornerRadius, cornerRadius);

        const ui::Rect inside{tile.left + padding, tile.top + 4, tile.width - 2 * padding,
                              tile.height - 8};
        drawLine(painter, {inside.left, inside.top, inside.width, valueHeight},
                 Qt::AlignLeft | Qt::AlignVCenter,
                 progress_style::latinFont(valueSize, QFont::DemiBold), progress_style::text,
                 qtui::toQString(figure.value));
        const ui::Rect captionArea{inside.left, inside.top + valueHeight, inside.width,
                                   inside.height - valueHeight};
        const QFont kai = progress_style::kaiFont(captionSize);
        const QString caption = qtui::toQString(figure.caption);
        drawLine(painter, captionArea, Qt::AlignLeft | Qt::AlignVCenter, kai,
                 progress_style::quietText, caption);
        const int englishLeft = QFontMetrics(kai).horizontalAdvance(caption) + captionGap;
        drawLine(painter,
                 {captionArea.left + englishLeft, captionArea.top, captionArea.width - englishLeft,
                  captionArea.height},
                 Qt::AlignLeft | Qt::AlignVCenter, progress_style::latinFont(captionEnglishSize),
                 progress_style::quietText, qtui::toQString(figure.captionEnglish));
    }
    painter.restore();
}

} // namespace progress_qt
