#include "progress/qt/progress_painter.h"

#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "progress/qt/confusion_table_painting.h"
#include "progress/qt/keyboard_panel_painting.h"
#include "progress/qt/progress_style.h"
#include "progress/qt/score_chart_painting.h"
#include "progress/qt/share_legend_painting.h"
#include "progress/qt/text_painting.h"
#include "progress/qt/totals_painting.h"
#include "ui/qt/qt_conversions.h"

#include <QFontMetrics>
#include <QPainter>

namespace progress_qt {

namespace {

constexpr int titleSize = 28;
constexpr int titleEnglishSize = 20;
constexpr int titleGap = 12;
constexpr int nothingYetSize = 28;
constexpr int nothingYetEnglishSize = 16;

void paintTitle(QPainter& painter) {
    using namespace progress_texts;
    const ui::Rect area = progress::layout::title;
    const QFont kai = progress_style::kaiFont(titleSize);
    const QString chinese = qtui::toQString(title);
    drawLine(painter, area, Qt::AlignLeft | Qt::AlignBottom, kai, progress_style::text, chinese);
    const int englishLeft = QFontMetrics(kai).horizontalAdvance(chinese) + titleGap;
    drawLine(painter,
             {area.left + englishLeft, area.top, area.width - englishLeft, area.height - 3},
             Qt::AlignLeft | Qt::AlignBottom, progress_style::latinFont(titleEnglishSize),
             progress_style::quietText, qtui::toQString(titleEnglish));
}

void paintNothingYet(QPainter& painter) {
    const ui::Rect area = progress::layout::nothingYet;
    const int half = area.height / 2;
    drawLine(painter, {area.left, area.top, area.width, half}, Qt::AlignHCenter | Qt::AlignBottom,
             progress_style::kaiFont(nothingYetSize), progress_style::text,
             qtui::toQString(progress_texts::nothingYet));
    drawLine(painter, {area.left, area.top + half + 8, area.width, half - 8},
             Qt::AlignHCenter | Qt::AlignTop, progress_style::latinFont(nothingYetEnglishSize),
             progress_style::quietText, qtui::toQString(progress_texts::nothingYetEnglish));
}

} // namespace

ProgressPainter::ProgressPainter(progress::ProgressView view)
    : view_(std::move(view)), mainBlock_(view_.empty ? QImage() : mainBlockImage(view_.keyboard)) {}

void ProgressPainter::paint(QPainter& painter) const {
    const ui::Size size = progress::layout::windowSize;
    painter.fillRect(0, 0, size.width, size.height, progress_style::background);
    paintTitle(painter);
    if (view_.empty) {
        paintNothingYet(painter);
        return;
    }
    paintTotals(painter, view_.totals);
    paintKeyboardPanel(painter, mainBlock_, view_.medians);
    paintShareLegend(painter);
    paintConfusionTable(painter, view_.confusions);
    paintScoreChart(painter, view_.chart);
}

QImage ProgressPainter::render(qreal devicePixelRatio) const {
    const ui::Size size = progress::layout::windowSize;
    QImage image(qRound(size.width * devicePixelRatio), qRound(size.height * devicePixelRatio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    paint(painter);
    return image;
}

} // namespace progress_qt
