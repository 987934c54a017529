/*
 * Keeps the selected option's index and works out the geometry and input of the option list. Open
 * state is not stored: the list is open while this dropdown is the scene's pointer capturer, so
 * OnPointerClick opens it by capturing and OnCapturedClick handles the click that follows. Row hit
 * testing and the text rectangles build on ListRect and Padding, so they agree on width and
 * position.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/References.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "platform/ITextMeasurer.h"

namespace Engine {

int Dropdown::Clamp(int index) const {
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    const int value = Clamp(index);
    if (value == _value) return;
    // Stored before the event is raised, so a listener that reads Value sees the new index, and
    // one that sets the same index again raises nothing.
    _value = value;
    OnValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) { _value = Clamp(index); }

void Dropdown::ListReferences(References& refs) { refs(OnValueChanged); }

void Dropdown::Select(int index) {
    if (!interactable) return;
    SetValue(index);
}

bool Dropdown::IsExpanded() const {
    return Created() && GetScene().GetInput().PointerCapturer() == this;
}

void Dropdown::Close() {
    if (IsExpanded()) GetScene().GetInput().ReleasePointer(*this);
}

Rect Dropdown::OptionRect(const Rect& dropdown, int index) {
    // A rectangle's y is its lower edge: with y 500 and height 40, row 0 starts at 460 and row 1
    // at 420.
    return {dropdown.x, dropdown.y - static_cast<float>(index + 1) * dropdown.height,
            dropdown.width, dropdown.height};
}

float Dropdown::FontSize() const {
    const auto* label = Object().GetComponent<Text>();
    return label ? label->fontSize : 36;
}

float Dropdown::Padding() const {
    // The width cap keeps narrow dropdowns readable: font size 36 asks for 21.6, but a width of
    // 160 allows 16.
    return std::min(FontSize() * 0.6f, Transform().WorldRect().width * 0.1f);
}

Rect Dropdown::CaptionRect() const {
    const Rect r = Transform().WorldRect();
    const float caret = std::min(FontSize() * 0.7f, r.height * 0.4f), pad = Padding();
    // The text gives up the caret's width and three pads, one of them on its left; max stops a
    // tiny dropdown from getting a negative width.
    return {r.x + pad, r.y, std::max(0.0f, r.width - 3 * pad - caret), r.height};
}

Rect Dropdown::ListRect() const {
    const Rect r = Transform().WorldRect();
    Platform::TextStyle style;
    style.fontSize = FontSize();
    style.wrap = false;
    Platform::ITextMeasurer& measurer = TextLayout::MeasurerFor(Object().GetScene());
    const float pad = Padding();
    float width = r.width;
    for (const OptionData& option : options) {
        width = std::max(
            width,
            measurer.Measure(style, TextLayout::Parse(option.text).display, 0).width + 2 * pad);
    }
    float x = r.x;
    if (const Scene* scene = Object().GetScene(); scene && width > r.width) {
        const float canvas = scene->CanvasSize().x;
        // On a canvas 800 wide, a list 200 wide starting at 700 moves to 600.
        if (x + width > canvas) x = std::max(0.0f, canvas - width);
    }
    const auto rows = static_cast<float>(options.size());
    return {x, r.y - rows * r.height, width, rows * r.height};
}

Rect Dropdown::OptionRect(int index) const {
    const Rect r = Transform().WorldRect(), list = ListRect();
    return {list.x, r.y - static_cast<float>(index + 1) * r.height, list.width, r.height};
}

Rect Dropdown::OptionTextRect(int index) const {
    const Rect row = OptionRect(index);
    const float pad = Padding();
    return {row.x + pad, row.y, std::max(0.0f, row.width - 2 * pad), row.height};
}

int Dropdown::OptionAt(Vector2 point) const {
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        if (OptionRect(i).Contains(point)) return i;
    }
    return -1;
}

bool Dropdown::TakesInput() const {
    if (!interactable || !Object().ActiveInHierarchy()) return false;
    for (const GameObject* o = &Object(); o; o = o->Parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    }
    return true;
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (TakesInput() && !options.empty()) GetScene().GetInput().CapturePointer(*this);
}

void Dropdown::OnCapturedClick(const PointerEventData& data) {
    // The capture has ended with this click: the list is closed whatever it picks.
    const int row = OptionAt(data.pressPosition);
    // Press and release have to land on the same row, so dragging off a row picks nothing.
    // TakesInput is asked again because the dropdown or a group may have been disabled while the
    // list was open.
    if (row >= 0 && row == OptionAt(data.position) && TakesInput()) Select(row);
}

}  // namespace Engine
