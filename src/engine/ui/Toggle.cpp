/*
 * Flips a stored state on a click and tells listeners about real changes only.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/References.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    // Stored before raising, so handlers that read IsOn get the new state.
    _isOn = isOn;
    OnValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) { Click(); }

void Toggle::Click() {
    if (!interactable || !Object().ActiveInHierarchy()) return;
    // Starts at the toggle's own object; one non-interactable group anywhere up the chain blocks
    // the click.
    for (const GameObject* o = &Object(); o; o = o->Parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable) return;
    }
    SetIsOn(!_isOn);
}

void Toggle::ListReferences(References& refs) { refs(OnValueChanged); }

}  // namespace Engine
