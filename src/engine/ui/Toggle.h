#pragma once
// A toggle: an on-state that a click flips while interactable.
//
// Contract: SetIsOn raises OnValueChanged with the new state only when the state changes (setting
// the current state raises nothing); SetIsOnWithoutNotify never raises.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {

class Toggle : public ComponentOf<Toggle>, public IPointerClickHandler {
public:
    // Scene data.
    bool interactable = true;

    SceneEvent<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn) { _isOn = isOn; }

    // A click as the input routing delivers it, or from code: flips the state.
    void OnPointerClick(const PointerEventData& data) override;
    void Click();

    void ListReferences(References& refs) override;

private:
    bool _isOn = false;
};

}  // namespace Engine
