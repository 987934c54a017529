/*
 * Fills one slot's widgets from an ad's assets. The asset setters go through SetText and
 * SetTexture, which share a pattern: a missing widget gives null, an empty asset gives null and
 * may hide the object, and a real asset is written, made visible and its object returned for
 * registration.
 */
#include "ads/admob/NativeComponentsContainer.h"

#include "addon_page/ImageController.h"
#include "engine/GameObject.h"
#include "engine/References.h"
#include "engine/ui/Text.h"

namespace AD::Admob {

void NativeComponentsContainer::SetActive(bool state) const {
    if (NativeAd) NativeAd->SetActive(state);
}

Engine::GameObject* NativeComponentsContainer::SetText(Engine::Text* label,
                                                       const std::string& text) {
    if (!label) return nullptr;
    auto& object = label->Object();
    // The label keeps its old string while hidden; the next non-empty text replaces it before the
    // object is activated again.
    if (text.empty()) {
        object.SetActive(false);
        return nullptr;
    }
    label->text = text;
    object.SetActive(true);
    return &object;
}

Engine::GameObject* NativeComponentsContainer::SetTexture(AddonPageFillIn::ImageController* image,
                                                          Engine::TexturePtr texture,
                                                          bool hideWhenEmpty) {
    if (!image) return nullptr;
    auto& object = image->Object();
    if (!texture) {
        // True for the icon only. For the main image and the ad-choices logo an empty texture
        // leaves the object as it is, active or not.
        if (hideWhenEmpty) object.SetActive(false);
        return nullptr;
    }
    image->SetTexture(std::move(texture));
    object.SetActive(true);
    return &object;
}

Engine::GameObject* NativeComponentsContainer::SetIconTexture(Engine::TexturePtr texture) const {
    return SetTexture(IconTexture, std::move(texture), true);
}

std::vector<Engine::GameObject*> NativeComponentsContainer::SetImageTexture(
    Engine::TexturePtr texture) const {
    // Image views are registered as a list, so the single object is wrapped: one element when the
    // texture was set, none otherwise.
    if (auto* object = SetTexture(ImageTexture, std::move(texture), false)) return {object};
    return {};
}

Engine::GameObject* NativeComponentsContainer::SetAdChoicesLogoTexture(
    Engine::TexturePtr texture) const {
    return SetTexture(AdChoicesLogoTexture, std::move(texture), false);
}

// Passes on all eight pointer fields of the slot; a widget field added to the struct has to be
// added here too.
void NativeComponentsContainer::ListReferences(Engine::References& refs) {
    refs(NativeAd, AdvertiserText, BodyText, HeadlineText, ButtonText, IconTexture, ImageTexture,
         AdChoicesLogoTexture);
}

}  // namespace AD::Admob
