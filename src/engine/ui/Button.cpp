#include "engine/ui/Button.h"

#include "engine/CloneMap.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* o = &Object(); o; o = o->Parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
    }
    return true;
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::Click() {
    if (!Object().ActiveInHierarchy() || !IsInteractable()) return;
    OnClick.Raise();
}

}  // namespace Engine

namespace Engine {
void Button::RemapReferences(const CloneMap& map) { OnClick.Remap(map); }
}  // namespace Engine
