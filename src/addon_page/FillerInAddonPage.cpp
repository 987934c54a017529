#include "addon_page/FillerInAddonPage.h"

#include <stdexcept>

#include "addon_load/AddonLoader.h"
#include "addon_page/ImageController.h"
#include "engine/CloneMap.h"
#include "engine/Scene.h"
#include "language/TextLocalization.h"

namespace AddonPageFillIn {

namespace {

// A copy of the template's object as the last child of the container, and its component of T.
template <class T>
T& PlaceCopy(Engine::Scene& scene, const T* prefab, Engine::RectTransform* container, const char* what) {
    if (!prefab || !container) throw std::logic_error(std::string("FillerInAddonPage: no template or container for ") + what);
    Engine::GameObject& copy = scene.Instantiate(prefab->Object(), container->Owner());
    return copy.RequireComponent<T>(what);
}

Engine::RectTransform* RemapRect(const Engine::CloneMap& map, Engine::RectTransform* rect) {
    return rect ? &map.Remap(&rect->Owner())->Transform() : nullptr;
}

}  // namespace

void FillerInAddonPage::OnCreate() {
    _descriptionTextsOnScene.clear();
    _imagesOnScene.clear();
}

void FillerInAddonPage::RemapReferences(const Engine::CloneMap& map) {
    descriptionTextPrefab = map.Remap(descriptionTextPrefab);
    supportedVersionsTextPrefab = map.Remap(supportedVersionsTextPrefab);
    imagePrefab = map.Remap(imagePrefab);
    descriptionTextContainer = RemapRect(map, descriptionTextContainer);
    supportedVersionsTextContainer = RemapRect(map, supportedVersionsTextContainer);
    imageContainer = RemapRect(map, imageContainer);
    AddonLoader = map.Remap(AddonLoader);
    // A copy owns none of its original's page components.
    _descriptionTextsOnScene.clear();
    _imagesOnScene.clear();
    _supportedVersionsTextOnScene = nullptr;
}

void FillerInAddonPage::SetInformationToAddonPage(const AddonPageInformation& info) {
    if (!AddonLoader) throw std::logic_error("FillerInAddonPage on '" + Object().Path() + "' has no AddonLoader");
    AddonLoader->SetModName(info.ModName());
    SetDescriptionTexts(info.Description());
    SetSupportedVersionsText(info.SupportedVersions());
    SetImages(info.Images());
}

void FillerInAddonPage::SetDescriptionTexts(
    const std::optional<std::vector<AddonPageInformation::Paragraph>>& descriptionTexts) {
    if (!descriptionTexts) throw std::invalid_argument("Value cannot be null. (Parameter 'descriptionTexts')");
    const std::size_t n = descriptionTexts->size();
    while (_descriptionTextsOnScene.size() < n) {
        _descriptionTextsOnScene.push_back(
            &PlaceCopy(GetScene(), descriptionTextPrefab, descriptionTextContainer, "TextLocalization"));
    }
    for (std::size_t i = 0; i < n; ++i) {
        Language::TextLocalization& text = *_descriptionTextsOnScene[i];
        text.OnAwakeLocalizedTexts = (*descriptionTexts)[i];
        text.SetLocalizedTexts((*descriptionTexts)[i]);
    }
}

void FillerInAddonPage::SetSupportedVersionsText(
    const std::optional<std::vector<Language::LocalizedString>>& supportedVersionsText) {
    if (!supportedVersionsText) return;
    if (!_supportedVersionsTextOnScene) {
        _supportedVersionsTextOnScene =
            &PlaceCopy(GetScene(), supportedVersionsTextPrefab, supportedVersionsTextContainer, "TextLocalization");
    }
    // A new copy would show the list when it starts; applying it now also refreshes a versions text
    // that an earlier fill already shows.
    _supportedVersionsTextOnScene->OnAwakeLocalizedTexts = *supportedVersionsText;
    _supportedVersionsTextOnScene->SetLocalizedTexts(*supportedVersionsText);
}

void FillerInAddonPage::SetImages(const std::optional<std::vector<Engine::SpritePtr>>& images) {
    if (!images) throw std::invalid_argument("Value cannot be null. (Parameter 'images')");
    const std::size_t n = images->size();
    while (_imagesOnScene.size() < n) {
        _imagesOnScene.push_back(&PlaceCopy(GetScene(), imagePrefab, imageContainer, "ImageController"));
    }
    for (std::size_t i = 0; i < n; ++i) _imagesOnScene[i]->SetSprite((*images)[i]);
}

}  // namespace AddonPageFillIn
