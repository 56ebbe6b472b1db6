#pragma once

#include "ui/geometry.h"

#include <string>

namespace ui {

// A picture built into the program, known by its name and size. Its pixels stay with the
// runtime, which draws it; the window never holds them.
struct BuiltInPicture {
    std::string name;
    Size size;

    bool isNull() const { return name.empty() || size.width <= 0 || size.height <= 0; }
    friend bool operator==(const BuiltInPicture&, const BuiltInPicture&) = default;
};

} // namespace ui
