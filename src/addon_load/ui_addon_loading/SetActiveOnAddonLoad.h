#pragma once
// Shows or hides its own object at the end of an add-on load, only for the results listed in its
// scene data. Wired in the scene to the loader's OnModLoadEnd.
#include <algorithm>
#include <vector>

#include "addon_load/AddonLoadResult.h"
#include "engine/Component.h"

namespace UI::AddonLoading {

class SetActiveOnAddonLoad : public Engine::ComponentOf<SetActiveOnAddonLoad> {
public:
    // Scene data.
    std::vector<AddonLoad::AddonLoadResult> allowResults;
    bool isActive = true;

    // A listed result sets the object's active state to isActive; any other does nothing.
    void SetActiveIfResultAllow(AddonLoad::AddonLoadResult result) {
        if (std::find(allowResults.begin(), allowResults.end(), result) == allowResults.end())
            return;
        Object().SetActive(isActive);
    }
};

}  // namespace UI::AddonLoading
