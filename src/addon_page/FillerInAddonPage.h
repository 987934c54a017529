#pragma once
// Fills the add-on page from a description record: hands the file name to the add-on loader,
// shows one localized paragraph per description paragraph and the supported versions, and one
// fitted screenshot per image. Components are copied from templates under the page's containers
// as needed and reused by later fills; they are never removed, so a fill with fewer paragraphs or
// screenshots leaves the surplus ones of an earlier fill with their earlier content.
//
// The supported-versions text is applied at once on every fill, so a later fill also refreshes a
// versions text that is already shown.
//
// A text list that a text component cannot take whole does not stop the fill: a language named
// again is dropped (the first entry of each language counts), a list that has no text for the
// current language nor for English leaves that component's text as it was, and the rest of the
// page is filled; so is it for a screenshot that cannot be shown (none given). The fill then ends
// with one std::invalid_argument naming every bad part.
//
// Failures that stop the fill at the failing step, after the earlier steps took effect: no loader
// (std::logic_error, before anything changes), an absent description or image list
// (std::invalid_argument). An absent supported-versions list leaves the versions text as it is.
#include <string>
#include <vector>

#include "addon_page/AddonPageInformation.h"
#include "engine/Component.h"

namespace AddonLoad {
class AddonLoader;
}
namespace Language {
class TextLocalization;
}

namespace AddonPageFillIn {

class ImageController;

class FillerInAddonPage : public Engine::ComponentOf<FillerInAddonPage> {
public:
    // Scene data.
    Language::TextLocalization* descriptionTextPrefab = nullptr;
    Engine::RectTransform* descriptionTextContainer = nullptr;
    Language::TextLocalization* supportedVersionsTextPrefab = nullptr;
    Engine::RectTransform* supportedVersionsTextContainer = nullptr;
    ImageController* imagePrefab = nullptr;
    Engine::RectTransform* imageContainer = nullptr;

    // The loader whose ModName the filler sets; not shown in the scene editor.
    AddonLoad::AddonLoader* AddonLoader = nullptr;

    void SetInformationToAddonPage(const AddonPageInformation& addonPageInformation);

    // What the fills made so far, in creation order.
    const std::vector<Language::TextLocalization*>& DescriptionTextsOnScene() const {
        return _descriptionTextsOnScene;
    }
    const std::vector<ImageController*>& ImagesOnScene() const { return _imagesOnScene; }

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;

private:
    void SetDescriptionTexts(
        const std::optional<std::vector<AddonPageInformation::Paragraph>>& descriptionTexts);
    void SetSupportedVersionsText(
        const std::optional<std::vector<Language::LocalizedString>>& supportedVersionsText);
    void SetImages(const std::optional<std::vector<Engine::SpritePtr>>& images);
    // Hands a text component a list (its start list too), noting what it could not take.
    void ApplyTexts(Language::TextLocalization& text,
                    const std::vector<Language::LocalizedString>& list, const std::string& what);

    // What the fill under way could not take, one entry per bad list.
    std::vector<std::string> _problems;

    std::vector<Language::TextLocalization*> _descriptionTextsOnScene;
    std::vector<ImageController*> _imagesOnScene;
    Language::TextLocalization* _supportedVersionsTextOnScene = nullptr;
};

}  // namespace AddonPageFillIn
