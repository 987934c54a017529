#include "engine/ui/Toggle.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    OnValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) { Click(); }

void Toggle::Click() {
    if (!interactable || !Object().ActiveInHierarchy()) return;
    for (const GameObject* o = &Object(); o; o = o->Parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable) return;
    }
    SetIsOn(!_isOn);
}

void Toggle::RemapReferences(const CloneMap& map) { OnValueChanged.Remap(map); }

}  // namespace Engine
