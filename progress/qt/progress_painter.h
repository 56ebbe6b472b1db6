#pragma once

#include "progress/progress_view.h"

#include <QImage>

class QPainter;

namespace progress_qt {

// Paints the progress window from its view: the title, and then either the totals, the keyboard
// with its legend, the confusion table and the score chart, or, for an empty history, the text
// that there is nothing yet.
class ProgressPainter {
public:
    explicit ProgressPainter(progress::ProgressView view);

    const progress::ProgressView& view() const { return view_; }

    void paint(QPainter& painter) const;
    // The whole window at the given pixel density.
    QImage render(qreal devicePixelRatio = 1.0) const;

private:
    progress::ProgressView view_;
    QImage mainBlock_; // converted once, drawn at every paint
};

} // namespace progress_qt
