#include "addon_page/FillerInAddonPage.h"

#include <algorithm>
#include <stdexcept>

#include "addon_load/AddonLoader.h"
#include "addon_page/ImageController.h"
#include "engine/References.h"
#include "engine/Scene.h"
#include "language/TextLocalization.h"

namespace AddonPageFillIn {

namespace {

// A copy of the template's object as the last child of the container, and its component of T.
template <class T>
T& PlaceCopy(Engine::Scene& scene, const T* prefab, Engine::RectTransform* container,
             const char* what) {
    if (!prefab || !container)
        throw std::logic_error(std::string("FillerInAddonPage: no template or container for ") +
                               what);
    Engine::GameObject& copy = scene.Instantiate(prefab->Object(), container->Owner());
    return copy.RequireComponent<T>(what);
}

// The first entry of each language, in list order; the languages named again.
std::vector<Language::LocalizedString> FirstOfEachLanguage(
    const std::vector<Language::LocalizedString>& list, std::string& repeated) {
    std::vector<Language::LocalizedString> out;
    for (const Language::LocalizedString& entry : list) {
        const bool seen = std::any_of(out.begin(), out.end(),
                                      [&](const auto& e) { return e.Language == entry.Language; });
        if (!seen) {
            out.push_back(entry);
        } else {
            repeated +=
                std::string(repeated.empty() ? "" : ", ") + Language::ToString(entry.Language);
        }
    }
    return out;
}

}  // namespace

void FillerInAddonPage::OnCreate() {
    _descriptionTextsOnScene.clear();
    _imagesOnScene.clear();
}

void FillerInAddonPage::ListReferences(Engine::References& refs) {
    refs(descriptionTextPrefab, supportedVersionsTextPrefab, imagePrefab, descriptionTextContainer,
         supportedVersionsTextContainer, imageContainer, AddonLoader);
    // A copy owns none of its original's page components.
    refs.Runtime(_descriptionTextsOnScene, _imagesOnScene, _supportedVersionsTextOnScene);
}

void FillerInAddonPage::SetInformationToAddonPage(const AddonPageInformation& info) {
    if (!AddonLoader)
        throw std::logic_error("FillerInAddonPage on '" + Object().Path() + "' has no AddonLoader");
    AddonLoader->SetModName(info.ModName());
    _problems.clear();
    SetDescriptionTexts(info.Description());
    SetSupportedVersionsText(info.SupportedVersions());
    SetImages(info.Images());
    if (_problems.empty()) return;
    std::string message =
        "FillerInAddonPage on '" + Object().Path() + "' filled the page but for: ";
    for (std::size_t i = 0; i < _problems.size(); ++i) message += (i ? "; " : "") + _problems[i];
    _problems.clear();
    throw std::invalid_argument(message);
}

void FillerInAddonPage::ApplyTexts(Language::TextLocalization& text,
                                   const std::vector<Language::LocalizedString>& list,
                                   const std::string& what) {
    std::string repeated;
    const std::vector<Language::LocalizedString> usable = FirstOfEachLanguage(list, repeated);
    if (!repeated.empty())
        _problems.push_back(what + " names " + repeated + " again (the first entry counts)");
    // A copy that has not started yet applies its start list when it starts: the usable part, so
    // that it does not fail a second time over the same repeat, or what it had when even that part
    // cannot be shown.
    std::vector<Language::LocalizedString> before = std::move(text.OnAwakeLocalizedTexts);
    text.OnAwakeLocalizedTexts = usable;
    try {
        text.SetLocalizedTexts(usable);
    } catch (const std::exception& e) {
        text.OnAwakeLocalizedTexts = std::move(before);
        _problems.push_back(what + ": " + e.what());
    }
}

void FillerInAddonPage::SetDescriptionTexts(
    const std::optional<std::vector<AddonPageInformation::Paragraph>>& descriptionTexts) {
    if (!descriptionTexts)
        throw std::invalid_argument("Value cannot be null. (Parameter 'descriptionTexts')");
    const std::size_t n = descriptionTexts->size();
    while (_descriptionTextsOnScene.size() < n) {
        _descriptionTextsOnScene.push_back(&PlaceCopy(
            GetScene(), descriptionTextPrefab, descriptionTextContainer, "TextLocalization"));
    }
    for (std::size_t i = 0; i < n; ++i) {
        ApplyTexts(*_descriptionTextsOnScene[i], (*descriptionTexts)[i],
                   "description paragraph " + std::to_string(i));
    }
}

void FillerInAddonPage::SetSupportedVersionsText(
    const std::optional<std::vector<Language::LocalizedString>>& supportedVersionsText) {
    if (!supportedVersionsText) return;
    if (!_supportedVersionsTextOnScene) {
        _supportedVersionsTextOnScene =
            &PlaceCopy(GetScene(), supportedVersionsTextPrefab, supportedVersionsTextContainer,
                       "TextLocalization");
    }
    // A new copy would show the list when it starts; applying it now also refreshes a versions text
    // that an earlier fill already shows.
    ApplyTexts(*_supportedVersionsTextOnScene, *supportedVersionsText, "supportedVersions");
}

void FillerInAddonPage::SetImages(const std::optional<std::vector<Engine::SpritePtr>>& images) {
    if (!images) throw std::invalid_argument("Value cannot be null. (Parameter 'images')");
    const std::size_t n = images->size();
    while (_imagesOnScene.size() < n) {
        _imagesOnScene.push_back(
            &PlaceCopy(GetScene(), imagePrefab, imageContainer, "ImageController"));
    }
    for (std::size_t i = 0; i < n; ++i) {
        try {
            _imagesOnScene[i]->SetSprite((*images)[i]);
        } catch (const std::exception& e) {
            _problems.push_back("screenshot " + std::to_string(i) + ": " + e.what());
        }
    }
}

}  // namespace AddonPageFillIn
