#pragma once
// A button: raises OnClick when clicked while interactable (and its groups are interactable).
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {

class Button : public ComponentOf<Button>, public IPointerClickHandler {
public:
    bool interactable = true;
    SceneEvent<> OnClick;

    // A click as the input routing delivers it.
    void OnPointerClick(const PointerEventData& data) override;
    // Clicks from code (scripts, tests): the same checks as a pointer click.
    void Click();
    bool IsInteractable() const;

    void ListReferences(References& refs) override;
};

}  // namespace Engine
