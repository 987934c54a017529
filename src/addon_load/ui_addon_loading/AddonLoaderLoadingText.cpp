/*
 * Shows load progress on one label as a number and as a width. The three loader events all end in
 * SetLoadingBarProgres, with 0, the current progress or 1, and it scales the width that OnCreate
 * recorded.
 */
#include "addon_load/ui_addon_loading/AddonLoaderLoadingText.h"

#include <string>

#include "addon_load/AddonLoader.h"
#include "engine/References.h"
#include "engine/ui/Text.h"

namespace UI::AddonLoading {

void AddonLoaderLoadingText::OnCreate() {
    _transform = &Transform();
    _text = &Object().RequireComponent<Engine::Text>("text label");
    // Read before any progress resizes the label; a later reading could take a shrunken width as
    // the full one.
    _maxWidth = _transform->Size().x;
}

void AddonLoaderLoadingText::ListReferences(Engine::References& refs) {
    refs(addonLoader, _text).Runtime(_transform);
}

void AddonLoaderLoadingText::OnStart() {
    addonLoader->OnModLoadStart.Add([this] { SetLoadingBarProgres(0); });
    addonLoader->OnModProgressUpdate.Add(
        [this](float progress) { SetLoadingBarProgres(progress); });
    addonLoader->OnModLoadEnd.Add([this](AddonLoad::AddonLoadResult) { SetLoadingBarProgres(1); });
}

void AddonLoaderLoadingText::SetLoadingBarProgres(float progress) {
    const float percent = progress * 100.0f;  // single precision, then truncated toward zero
    _text->text = std::to_string(static_cast<int>(percent)) + " %";
    // With a recorded width of 200, progress 0.25 gives 50.
    _transform->SetSizeWithCurrentAnchors(Engine::Axis::Horizontal, _maxWidth * progress);
}

}  // namespace UI::AddonLoading
