/*
 * Finds the button once at creation and writes the configured flag to it when a load result is in
 * the configured list.
 */
#include "addon_load/ui_addon_loading/SetInteractableOnAddonLoad.h"

#include <algorithm>

#include "engine/References.h"
#include "engine/ui/Button.h"

namespace UI::AddonLoading {

void SetInteractableOnAddonLoad::OnCreate() {
    _button = &Object().RequireComponent<Engine::Button>("Button");
}

void SetInteractableOnAddonLoad::ListReferences(Engine::References& refs) { refs(_button); }

void SetInteractableOnAddonLoad::SetInteractableIfResultAllow(AddonLoad::AddonLoadResult result) {
    // An empty list matches no result, so the button keeps its state.
    if (std::find(allowResults.begin(), allowResults.end(), result) == allowResults.end()) return;
    _button->interactable = interactable;
}

}  // namespace UI::AddonLoading
