#pragma once

#include "ui/color.h"
#include "ui/component.h"
#include "ui/geometry.h"
#include "ui/runtime.h"
#include "ui/scheduler.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

class Element;
class ElementPainter;
class InputBox;

struct FormDefinition {
    std::u16string caption;
    Size clientSize;
    Color color = colors::white;
};

// The window: its elements in stacking order, the focus, its timers' scheduler and the runtime
// it is shown on.
//
// Lifecycle: the runtime builds the form, calls create() once, shows the window and calls
// activate() whenever it becomes the active window; the activation handler runs the first time
// only. Elements are drawn in stacking order, raised elements above the others and input boxes
// above all.
class Form : public Component {
public:
    using EventHandler = std::function<void(Form& sender)>;

    Form(Runtime& runtime, FormDefinition definition);
    ~Form() override;

    Runtime& runtime() const { return runtime_; }
    Scheduler& scheduler() { return scheduler_; }

    const std::u16string& caption() const { return caption_; }
    Size clientSize() const { return clientSize_; }
    Rect clientRect() const { return {0, 0, clientSize_.width, clientSize_.height}; }
    Size outerSize() const { return runtime_.windowOuterSize(); }
    Color color() const { return color_; }

    void setOnCreate(EventHandler handler) { onCreate_ = std::move(handler); }
    void setOnActivate(EventHandler handler) { onActivate_ = std::move(handler); }
    void create();
    void activate();
    void close() { runtime_.closeWindow(); }

    // Stacking order, back to front.
    const std::vector<Element*>& elements() const { return elements_; }
    void bringToFront(Element& element);
    void sendToBack(Element& element);

    // Paints the visible elements that meet the area, back to front: the ordinary ones, then the
    // raised ones, input boxes last.
    void paint(ElementPainter& painter, const Rect& area) const;
    void invalidate(const Rect& area) { runtime_.invalidate(area); }
    void repaintNow(const Rect& area) { runtime_.repaintNow(area); }

    void focus(InputBox& box);
    InputBox* focusedInput() const { return focused_; }
    // A character typed into the window goes to the focused input box.
    void typeCharacter(char16_t key);

private:
    friend class Element;
    void attach(Element& element);
    void detach(Element& element);

    Runtime& runtime_;
    Scheduler scheduler_;
    std::u16string caption_;
    Size clientSize_;
    Color color_;
    EventHandler onCreate_;
    EventHandler onActivate_;
    bool activatedOnce_ = false;
    std::vector<Element*> elements_;
    InputBox* focused_ = nullptr;
};

} // namespace ui
