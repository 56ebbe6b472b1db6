#include "shape_drill/shape_drill_recorder.h"

ShapeDrillRecorder& nullShapeDrillRecorder() {
    static ShapeDrillRecorder nothing;
    return nothing;
}
