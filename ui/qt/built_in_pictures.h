#pragma once

#include "ui/built_in_picture.h"

#include <QImage>
#include <QSize>

#include <string_view>

namespace qtui {

// The pictures built into the program with Qt's resource system, found by name.
//
// A picture is drawn from a copy at its drawn size in device pixels. The build stores such
// copies for the sizes the window draws its pictures at on screens of common densities
// (tools/drawn_copies), made as drawnCopy makes them, so that the window at those densities
// shows its pictures without decoding them whole; at any other size the copy is made from the
// whole picture when it is asked for.
ui::BuiltInPicture findBuiltInPicture(std::string_view name);

// The built-in picture as drawn at deviceSize device pixels (see drawnCopy); null when there is
// no such picture.
QImage drawnBuiltInPicture(std::string_view name, QSize deviceSize);

} // namespace qtui
