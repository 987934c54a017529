/*
 * Checks a load result against a configured list before changing the object's active state; an
 * empty list changes nothing.
 */
#include "addon_load/ui_addon_loading/SetActiveOnAddonLoad.h"

#include <algorithm>

namespace UI::AddonLoading {

void SetActiveOnAddonLoad::SetActiveIfResultAllow(AddonLoad::AddonLoadResult result) {
    if (std::find(allowResults.begin(), allowResults.end(), result) == allowResults.end()) return;
    Object().SetActive(isActive);
}

}  // namespace UI::AddonLoading
