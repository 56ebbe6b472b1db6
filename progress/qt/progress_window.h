#pragma once

#include "progress/qt/progress_painter.h"

#include <QWidget>

namespace progress_qt {

// The progress window: a fixed-size window that paints the history's summary. It only reads
// what it was given.
class ProgressWindow : public QWidget {
public:
    explicit ProgressWindow(progress::ProgressView view);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProgressPainter painter_;
};

} // namespace progress_qt
