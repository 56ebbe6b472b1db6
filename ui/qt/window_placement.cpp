#include "ui/qt/window_placement.h"

#include <algorithm>

namespace qtui {

QPoint centredTopLeft(const QRect& screen, const QRect& desktop, const QSize& outerSize) {
    const int left = screen.left() + (screen.width() - outerSize.width()) / 2;
    const int top = screen.top() + (screen.height() - outerSize.height()) / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

} // namespace qtui
