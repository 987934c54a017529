#include "addon_load/ui_addon_loading/AddonLoaderLoadingBar.h"

#include "addon_load/AddonLoader.h"
#include "engine/References.h"
#include "engine/ui/Image.h"

namespace UI::AddonLoading {

void AddonLoaderLoadingBar::OnCreate() {
    _image = &Object().RequireComponent<Engine::Image>("Image");
}

void AddonLoaderLoadingBar::ListReferences(Engine::References& refs) { refs(addonLoader, _image); }

void AddonLoaderLoadingBar::OnStart() {
    // The loader lives in the same scene as this bar, so the handlers never outlive it.
    addonLoader->OnModLoadStart.Add([this] { _image->SetFillAmount(0); });
    addonLoader->OnModProgressUpdate.Add(
        [this](float progress) { SetLoadingBarProgres(progress); });
    addonLoader->OnModLoadEnd.Add([this](AddonLoad::AddonLoadResult) { _image->SetFillAmount(1); });
}

void AddonLoaderLoadingBar::SetLoadingBarProgres(float progress) {
    _image->SetFillAmount(progress);
}

}  // namespace UI::AddonLoading
