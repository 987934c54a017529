/*
 * Raises OnClick for pointer and code clicks alike, both passing through Click, provided the
 * object is active in the hierarchy and neither the button nor a CanvasGroup on it or above it is
 * non-interactable.
 */
#include "engine/ui/Button.h"

#include "engine/References.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* o = &Object(); o; o = o->Parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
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
void Button::ListReferences(References& refs) { refs(OnClick); }
}  // namespace Engine
