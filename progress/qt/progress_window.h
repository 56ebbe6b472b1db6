#pragma once

#include "progress/qt/progress_painter.h"

#include <QWidget>

#include <cstdint>

namespace progress_qt {

// The local wall-clock time of a UTC instant, in the system's time zone, both in milliseconds
// since the Unix epoch.
std::int64_t localTimeMs(std::int64_t utcMs);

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
