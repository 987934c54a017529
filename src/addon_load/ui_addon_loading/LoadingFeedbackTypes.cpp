// Scene fields of the add-on loading feedback: the bar and percent label that follow a loader,
// and the controls that react to a load's result.
#include "addon_load/ui_addon_loading/LoadingFeedbackTypes.h"

#include "addon_load/AddonLoadFields.h"
#include "addon_load/AddonLoader.h"
#include "addon_load/ui_addon_loading/AddonLoaderBytesText.h"
#include "addon_load/ui_addon_loading/AddonLoaderLoadingBar.h"
#include "addon_load/ui_addon_loading/AddonLoaderLoadingText.h"
#include "addon_load/ui_addon_loading/SetActiveOnAddonLoad.h"
#include "addon_load/ui_addon_loading/SetInteractableOnAddonLoad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/engine_types/RecordReaders.h"

namespace SceneFile {

// Registers each type under the name scene files use for it, so renaming a quoted type, field or
// operation means changing the scenes that mention it. The bar and the two labels take a loader
// and follow it by themselves; the two switches have no loader field and act only when their
// operation is wired to a loader's event.
void RegisterLoadingFeedbackTypes(TypeRegistry& registry) {
    using namespace UI::AddonLoading;
    using AddonLoad::AddonLoadResult;

    // The bar's OnCreate requires an Image on its own object, hence Needs. Its OnStart subscribes
    // through addonLoader directly, so the scene has to name a loader.
    registry
        .Add<AddonLoaderLoadingBar>("AddonLoaderLoadingBar",
                                    "fills its image with the download's progress")
        .Needs<Engine::Image>()
        .Field("addonLoader", &AddonLoaderLoadingBar::addonLoader, "the loader it follows");
    // The full width is not a field: it is the width the rectangle has at creation, so a scene
    // sets it by sizing the label.
    registry
        .Add<AddonLoaderLoadingText>("AddonLoaderLoadingText",
                                     "shows the download's progress in percent")
        .Needs<Engine::Text>()
        .Field("addonLoader", &AddonLoaderLoadingText::addonLoader, "the loader it follows");
    // A format of "{received} of {total}" gives "12.4 MB of 40.0 MB"; it counts only once the
    // total is known.
    registry
        .Add<AddonLoaderBytesText>("AddonLoaderBytesText",
                                   "shows the download's bytes, so far and in all")
        .Needs<Engine::Text>()
        .Field("addonLoader", &AddonLoaderBytesText::addonLoader, "the loader it follows")
        .Field("format", &AddonLoaderBytesText::format,
               "the text, with {received} and {total} replaced by sizes");

    // allowResults starts empty, and then no result has an effect. With Success listed and
    // isActive false, a Success hides the object while an Abort leaves it as it was.
    registry
        .Add<SetActiveOnAddonLoad>("SetActiveOnAddonLoad",
                                   "shows or hides its object when a load ends")
        .Field("allowResults", &SetActiveOnAddonLoad::allowResults, "the results it reacts to")
        .Field("isActive", &SetActiveOnAddonLoad::isActive,
               "shown (true) or hidden (false) for those results")
        .Operation("SetActiveIfResultAllow", &SetActiveOnAddonLoad::SetActiveIfResultAllow,
                   "wired to AddonLoader.OnModLoadEnd");

    // Filters results as the type above does, but changes the button on its own object, hence
    // Needs.
    registry
        .Add<SetInteractableOnAddonLoad>("SetInteractableOnAddonLoad",
                                         "turns its button on or off when a load ends")
        .Needs<Engine::Button>()
        .Field("allowResults", &SetInteractableOnAddonLoad::allowResults,
               "the results it reacts to")
        .Field("interactable", &SetInteractableOnAddonLoad::interactable,
               "on or off for those results")
        .Operation("SetInteractableIfResultAllow",
                   &SetInteractableOnAddonLoad::SetInteractableIfResultAllow,
                   "wired to AddonLoader.OnModLoadEnd");
}

}  // namespace SceneFile
