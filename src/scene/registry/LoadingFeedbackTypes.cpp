// Scene fields of the add-on loading feedback: the bar and percent label that follow a loader,
// and the controls that react to a load's result.
#include "addon_load/AddonLoader.h"
#include "addon_load/ui_addon_loading/AddonLoaderBytesText.h"
#include "addon_load/ui_addon_loading/AddonLoaderLoadingBar.h"
#include "addon_load/ui_addon_loading/AddonLoaderLoadingText.h"
#include "addon_load/ui_addon_loading/SetActiveOnAddonLoad.h"
#include "addon_load/ui_addon_loading/SetInteractableOnAddonLoad.h"
#include "scene/registry/BuiltInTypes.h"
#include "scene/registry/RecordReaders.h"

namespace SceneFile {

// There are two patterns here. The bar and the labels hold a reference to the loader they follow,
// while the two reacting components have no loader field and act when their operation is called,
// so the scene has to wire that call.
void RegisterLoadingFeedbackTypes(TypeRegistry& registry) {
    using namespace UI::AddonLoading;
    using AddonLoad::AddonLoadResult;

    registry.Add<AddonLoaderLoadingBar>("AddonLoaderLoadingBar")
        .Field("addonLoader", &AddonLoaderLoadingBar::addonLoader);
    registry.Add<AddonLoaderLoadingText>("AddonLoaderLoadingText")
        .Field("addonLoader", &AddonLoaderLoadingText::addonLoader);
    // The format is scene data, so the label's wording can change without touching code.
    registry.Add<AddonLoaderBytesText>("AddonLoaderBytesText")
        .Field("addonLoader", &AddonLoaderBytesText::addonLoader)
        .Field("format", &AddonLoaderBytesText::format);

    // The filter and the value to apply are both fields, so showing on some results and hiding on
    // others takes two components, not two types.
    registry.Add<SetActiveOnAddonLoad>("SetActiveOnAddonLoad")
        .Field("allowResults", &SetActiveOnAddonLoad::allowResults)
        .Field("isActive", &SetActiveOnAddonLoad::isActive)
        .Operation("SetActiveIfResultAllow", &SetActiveOnAddonLoad::SetActiveIfResultAllow);

    // Has the same shape as the entry above, but sets whether a control is interactable instead of
    // whether an object is active.
    registry.Add<SetInteractableOnAddonLoad>("SetInteractableOnAddonLoad")
        .Field("allowResults", &SetInteractableOnAddonLoad::allowResults)
        .Field("interactable", &SetInteractableOnAddonLoad::interactable)
        .Operation("SetInteractableIfResultAllow",
                   &SetInteractableOnAddonLoad::SetInteractableIfResultAllow);
}

}  // namespace SceneFile
