#pragma once

#include "progress/character_progress.h"
#include "progress/progress_page.h"

class QPainter;

namespace progress_qt {

// The tabs of the two pages right of the title, the shown page's filled.
void paintPageTabs(QPainter& painter, progress::ProgressPage shown);

// The characters page: each grade's characters answered right as a bar of the grade's
// characters, with the figures; the letters most often wrong inside codes, each with its place,
// the radical asked and the radical typed with their letters, a bar and how often; the
// characters most often missed, each in the Kai face with its codes in radicals and letters in
// every version missed, and its misses of its answers.
void paintCharacterPage(QPainter& painter, const progress::CharacterPart& part);

} // namespace progress_qt
