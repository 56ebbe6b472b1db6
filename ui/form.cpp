#include "ui/form.h"

#include "ui/element.h"
#include "ui/input_box.h"

#include <algorithm>

namespace ui {

namespace {

bool intersects(const Rect& a, const Rect& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

} // namespace

Form::Form(Runtime& runtime, FormDefinition definition)
    : runtime_(runtime), scheduler_(runtime), caption_(std::move(definition.caption)),
      clientSize_(definition.clientSize), color_(definition.color) {}

Form::~Form() = default;

void Form::create() {
    if (onCreate_)
        onCreate_(*this);
}

void Form::activate() {
    if (!focused_) {
        auto firstBox = std::find_if(elements_.begin(), elements_.end(), [](Element* e) {
            return dynamic_cast<InputBox*>(e) != nullptr;
        });
        if (firstBox != elements_.end())
            focused_ = static_cast<InputBox*>(*firstBox);
    }
    if (activatedOnce_)
        return;
    activatedOnce_ = true;
    if (onActivate_)
        onActivate_(*this);
}

void Form::attach(Element& element) {
    elements_.push_back(&element);
}

void Form::detach(Element& element) {
    std::erase(elements_, &element);
    if (focused_ == &element)
        focused_ = nullptr;
}

void Form::bringToFront(Element& element) {
    auto found = std::find(elements_.begin(), elements_.end(), &element);
    if (found == elements_.end() || found + 1 == elements_.end())
        return;
    std::rotate(found, found + 1, elements_.end());
    if (element.visible())
        invalidate(element.bounds());
}

void Form::sendToBack(Element& element) {
    auto found = std::find(elements_.begin(), elements_.end(), &element);
    if (found == elements_.end() || found == elements_.begin())
        return;
    std::rotate(elements_.begin(), found, found + 1);
    if (element.visible())
        invalidate(element.bounds());
}

void Form::paint(ElementPainter& painter, const Rect& area) const {
    enum class Layer { ordinary, raised, onTop };
    const auto layerOf = [](const Element& element) {
        if (element.drawnOnTop())
            return Layer::onTop;
        return element.raised() ? Layer::raised : Layer::ordinary;
    };
    for (const Layer layer : {Layer::ordinary, Layer::raised, Layer::onTop})
        for (const Element* element : elements_)
            if (layerOf(*element) == layer && element->visible() &&
                intersects(element->bounds(), area))
                element->accept(painter);
}

void Form::focus(InputBox& box) {
    focused_ = &box;
    runtime_.activateWindow();
}

void Form::typeCharacter(char16_t key) {
    if (focused_)
        focused_->keyPress(key);
}

} // namespace ui
