#pragma once

namespace ui {

// Base of everything the window owns: elements and timers. Handlers receive the component that
// raised the event as their Sender.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    int tag_ = 0;
};

} // namespace ui
