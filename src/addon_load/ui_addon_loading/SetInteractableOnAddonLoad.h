#pragma once
// Enables or disables the button on its own object at the end of an add-on load, only for the
// results listed in its scene data. Wired in the scene to the loader's OnModLoadEnd.
#include <vector>

#include "addon_load/AddonLoadResult.h"
#include "engine/Component.h"

namespace Engine {
class Button;
}

namespace UI::AddonLoading {

class SetInteractableOnAddonLoad : public Engine::ComponentOf<SetInteractableOnAddonLoad> {
public:
    // Scene data.
    std::vector<AddonLoad::AddonLoadResult> allowResults;
    bool interactable = true;

    // A listed result sets the button's interactable flag; any other does nothing.
    void SetInteractableIfResultAllow(AddonLoad::AddonLoadResult result);

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;

private:
    Engine::Button* _button = nullptr;
};

}  // namespace UI::AddonLoading
