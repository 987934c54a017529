// Scene fields of localization: localized texts and images, the text-height fitter and the
// language dropdown (which fills and follows its own dropdown, so it has no fields).
#include "language/ImageLocalization.h"
#include "language/LanguageDropdown.h"
#include "language/TextAutoSize.h"
#include "language/TextLocalization.h"
#include "scene/registry/BuiltInTypes.h"

namespace SceneFile {

void RegisterLanguageTypes(TypeRegistry& registry) {
    using namespace Language;

    registry.Add<TextLocalization>("TextLocalization")
        .Field("OnAwakeLocalizedTexts", &TextLocalization::OnAwakeLocalizedTexts)
        .OperationWith<int>("SetActualLocalizedText", [](TextLocalization& t, int language) {
            t.SetActualLocalizedText(static_cast<LanguageId>(language));
        });

    registry.Add<TextAutoSize>("TextAutoSize")
        .Field("isReboundText", &TextAutoSize::isReboundText)
        .Operation("SetSize", &TextAutoSize::SetSize);

    registry.Add<ImageLocalization>("ImageLocalization")
        .Field("localizedImages", &ImageLocalization::localizedImages);

    registry.Add<LanguageDropdown>("LanguageDropdown");
}

}  // namespace SceneFile
