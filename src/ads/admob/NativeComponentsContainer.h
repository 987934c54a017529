#pragma once
// One native-ad slot of the scene: its root object and the widgets that show an ad's assets.
// Each setter fills its widget and returns what the ad must register with the SDK for that asset
// (the widget's object), or nothing: on empty input (an empty text, no texture) and when the slot
// has no such widget. Empty texts and a missing icon hide their widget's object; the main image
// and the ad-choices logo are never hidden by the setters. Main thread only.
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Engine {
class References;
class GameObject;
class Text;
}  // namespace Engine

namespace AddonPageFillIn {
class ImageController;
}

namespace AD::Admob {

struct NativeComponentsContainer {
    // Scene data.
    Engine::GameObject* NativeAd = nullptr;
    Engine::Text* AdvertiserText = nullptr;
    Engine::Text* BodyText = nullptr;
    Engine::Text* HeadlineText = nullptr;
    Engine::Text* ButtonText = nullptr;
    AddonPageFillIn::ImageController* IconTexture = nullptr;
    AddonPageFillIn::ImageController* ImageTexture = nullptr;
    AddonPageFillIn::ImageController* AdChoicesLogoTexture = nullptr;

    void SetActive(bool state) const;

    Engine::GameObject* SetAdvertiserText(const std::string& text) const {
        return SetText(AdvertiserText, text);
    }
    Engine::GameObject* SetBodyText(const std::string& text) const {
        return SetText(BodyText, text);
    }
    Engine::GameObject* SetHeadlineText(const std::string& text) const {
        return SetText(HeadlineText, text);
    }
    Engine::GameObject* SetButtonText(const std::string& text) const {
        return SetText(ButtonText, text);
    }
    Engine::GameObject* SetIconTexture(Engine::TexturePtr texture) const;
    // Empty: nothing to register.
    std::vector<Engine::GameObject*> SetImageTexture(Engine::TexturePtr texture) const;
    Engine::GameObject* SetAdChoicesLogoTexture(Engine::TexturePtr texture) const;

    // Its references, for the ListReferences of the component that holds it (References.h).
    void ListReferences(Engine::References& refs);

private:
    static Engine::GameObject* SetText(Engine::Text* label, const std::string& text);
    static Engine::GameObject* SetTexture(AddonPageFillIn::ImageController* image,
                                          Engine::TexturePtr texture, bool hideWhenEmpty);
};

}  // namespace AD::Admob
