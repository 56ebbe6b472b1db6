#pragma once

#include "ui/font.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <list>

class QFont;
class QPainter;

namespace qtui {

// Draws lines of text, keeping those in large sizes rasterised, so that a paint blends a kept
// line rather than filling its glyphs' outlines again.
//
// Qt keeps the glyphs of text up to 64 device pixels in a cache of its own, but fills the
// outlines of larger ones each time they are drawn: the drill's 133-pixel radicals, the
// characters drill's characters and the 96-pixel tick and cross. Such a line is rendered once for
// each text, face, size, density and fraction of a device pixel its origin falls on, into an
// 8-bit coverage image cropped to its ink, and drawn in its colour with the coverage as its alpha
// over whatever lies beneath: an opaque label's background or the elements under a transparent
// one. That is the blend Qt draws the outlines with, so the pixels match Qt's own drawing to
// within rounding. Smaller text is drawn by Qt directly, from its glyph cache.
//
// The lines drawn most recently are kept, up to a count: the 24 radicals, the tick and the
// cross, and the characters as they are asked.
class GlyphRunCache {
public:
    // Draws one line with its origin (the left end of its baseline) at the point, in the font's
    // colour. drawnFont is the Qt font the model's font is matched to.
    void drawLine(QPainter& painter, QPoint origin, const QString& text, const ui::Font& font,
                  const QFont& drawnFont);

private:
    struct Run {
        QString text;
        ui::Font font; // its colour left out: a line's coverage is the same in every colour
        qreal devicePixelRatio;
        QPointF phase; // the fraction of a device pixel the origin falls on
        QImage coverage;
        // From the device pixel that holds the origin to the coverage's top left corner.
        QPoint offset;
    };

    const Run& runFor(const QString& text, const ui::Font& font, const QFont& drawnFont,
                      qreal devicePixelRatio, QPointF phase);

    std::list<Run> runs_; // the most recently drawn first
    // The line being drawn in its colour, in the top left corner; kept from one line to the next,
    // so that drawing one allocates nothing (and leaves the heap as it found it).
    QImage tinted_;
};

} // namespace qtui
