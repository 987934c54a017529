#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

int Dropdown::Clamp(int index) const {
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    const int value = Clamp(index);
    if (value == _value) return;
    _value = value;
    OnValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) { _value = Clamp(index); }

void Dropdown::RemapReferences(const CloneMap& map) { OnValueChanged.Remap(map); }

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
    return {dropdown.x, dropdown.y - static_cast<float>(index + 1) * dropdown.height, dropdown.width, dropdown.height};
}

Rect Dropdown::OptionRect(int index) const { return OptionRect(Transform().WorldRect(), index); }

int Dropdown::OptionAt(Vector2 point) const {
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        if (OptionRect(i).Contains(point)) return i;
    }
    return -1;
}

bool Dropdown::TakesInput() const {
    if (!interactable || !Object().ActiveInHierarchy()) return false;
    for (const GameObject* o = &Object(); o; o = o->Parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
    }
    return true;
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (TakesInput() && !options.empty()) GetScene().GetInput().CapturePointer(*this);
}

void Dropdown::OnCapturedClick(const PointerEventData& data) {
    // The capture has ended with this click: the list is closed whatever it picks.
    const int row = OptionAt(data.pressPosition);
    if (row >= 0 && row == OptionAt(data.position) && TakesInput()) Select(row);
}

}  // namespace Engine
