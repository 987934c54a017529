#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/CloneMap.h"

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

}  // namespace Engine
