#include "ui/element.h"

#include "ui/form.h"

namespace ui {

Element::Element(Form& owner, Rect placement, bool visible)
    : owner_(owner), placement_(placement), visible_(visible) {
    owner_.attach(*this);
}

Element::~Element() {
    owner_.detach(*this);
}

Rect Element::bounds() const {
    return alignedToClient_ ? owner_.clientRect() : placement_;
}

void Element::setBounds(Rect placement) {
    if (placement == placement_)
        return;
    const Rect before = bounds();
    placement_ = placement;
    markDirty(before.united(bounds()));
}

void Element::setLeft(int left) {
    const Rect shown = bounds();
    setBounds({left, shown.top, shown.width, shown.height});
}

void Element::setVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    owner_.invalidate(bounds());
}

void Element::alignToClient() {
    if (alignedToClient_)
        return;
    const Rect before = bounds();
    alignedToClient_ = true;
    markDirty(before.united(bounds()));
}

void Element::bringToFront() {
    owner_.bringToFront(*this);
}

void Element::sendToBack() {
    owner_.sendToBack(*this);
}

void Element::repaint() {
    owner_.repaintNow(bounds());
}

void Element::markDirty(Rect area) {
    if (visible_)
        owner_.invalidate(area);
}

} // namespace ui
