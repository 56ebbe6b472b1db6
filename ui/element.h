#pragma once

#include "ui/component.h"
#include "ui/geometry.h"

namespace ui {

class ElementPainter;
class Form;

// A display element of the window. It registers itself with its form on construction, so the
// order of construction is the stacking order until bringToFront or sendToBack change it.
// Setters return early when nothing changes; otherwise they mark the area that changed dirty.
class Element : public Component {
public:
    Element(Form& owner, Rect placement, bool visible);
    ~Element() override;

    Form& owner() const { return owner_; }

    // Where the element is drawn: the whole client area while aligned to it, otherwise what the
    // element makes of its placement (a label may size itself to its text).
    virtual Rect bounds() const;
    Rect placement() const { return placement_; }
    void setBounds(Rect placement);
    int left() const { return bounds().left; }
    void setLeft(int left);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // The element fills the client area from now on, whatever bounds are set later.
    void alignToClient();
    bool alignedToClient() const { return alignedToClient_; }

    void bringToFront();
    void sendToBack();
    // Drawn above the elements that are not, whatever the stacking order says; input boxes
    // still lie above it.
    virtual bool raised() const { return false; }

    // Paints the element's area at once, before returning.
    void repaint();

    virtual void accept(ElementPainter& painter) const = 0;
    // Whether the element is drawn above all others, raised ones too (input boxes are).
    virtual bool drawnOnTop() const { return false; }

protected:
    // Marks an area dirty while the element is shown.
    void markDirty(Rect area);

private:
    Form& owner_;
    Rect placement_;
    bool visible_;
    bool alignedToClient_ = false;
};

} // namespace ui
