#include "progress/qt/progress_window.h"

#include "progress/progress_layout.h"
#include "progress/progress_texts.h"
#include "ui/qt/qt_conversions.h"

#include <QDateTime>
#include <QPainter>

namespace progress_qt {

std::int64_t localTimeMs(std::int64_t utcMs) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime);
    return utcMs + std::int64_t{local.offsetFromUtc()} * 1000;
}

ProgressWindow::ProgressWindow(progress::ProgressView view) : painter_(std::move(view)) {
    const ui::Size size = progress::layout::windowSize;
    setFixedSize(size.width, size.height);
    setWindowTitle(qtui::toQString(progress_texts::windowTitle));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter_.paint(painter);
}

} // namespace progress_qt
