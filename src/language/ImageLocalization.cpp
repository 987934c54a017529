/*
 * Builds a table of images by language at creation, then at start shows the current language's
 * image and subscribes to changes.
 */
#include "language/ImageLocalization.h"

#include "engine/References.h"
#include "engine/ui/Image.h"
#include "language/NowLanguage.h"

namespace Language {

void ImageLocalization::OnCreate() {
    _image = &Object().RequireComponent<Engine::Image>("Image");
    // Emptied first, so that a repeated creation step does not meet its own earlier entries as
    // duplicates.
    _localizedImages = {};
    _localizedImages.AddAll(localizedImages);
}

void ImageLocalization::ListReferences(Engine::References& refs) { refs(_image); }

void ImageLocalization::OnStart() {
    ChangeLanguage(NowLanguage::Instance().Language());
    NowLanguage::Instance().OnLanguageChange.Add(
        _life.Guard([this](LanguageId language) { ChangeLanguage(language); }));
}

void ImageLocalization::ChangeLanguage(LanguageId language) {
    // English is the fallback key.
    _image->sprite = _localizedImages.Lookup(language, LanguageId::English);
}

}  // namespace Language
