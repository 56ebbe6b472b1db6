#pragma once

#include "base/drill_records.h"
#include "shape_drill/open_shapes.h"

#include <vector>

// What the shapes drill reads of the user's history before its first question, read once,
// read-only: the radicals the radical drill's answers know, which open the letter groups, and
// the past shape answers of one Cangjie version in the order answered. A history that cannot be
// read is one line to the user, and there are none; a damaged one is moved aside, as the line
// says.
struct ShapeDrillHistory {
    shape_drill::KnownRadicals knownRadicals;
    std::vector<PastShapeAnswer> shapeAnswers;
};
ShapeDrillHistory readShapeDrillHistory(int cangjieVersion);
