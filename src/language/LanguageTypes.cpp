// Scene fields of localization: localized texts and images, the text-height fitter and the
// language dropdown (which fills and follows its own dropdown, so it has no fields).
#include "language/LanguageTypes.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "language/ImageLocalization.h"
#include "language/LanguageDropdown.h"
#include "language/TextAutoSize.h"
#include "language/TextLocalization.h"

namespace SceneFile {

// Describes four localization components to the registry so that scene files can use them. Each
// chain starts with Add, which gives the type its scene name, and the calls after it apply to that
// type: the widgets it needs, the fields a scene can set and the operations it can call. Member
// pointers and one lambda tie those names to the C++ members, so renaming a member leaves the
// scene name as it was.
void RegisterLanguageTypes(TypeRegistry& registry) {
    using namespace Language;

    registry
        .Add<TextLocalization>("TextLocalization", "shows its label's text in the current language")
        .Needs<Engine::Text>()
        .Needs<TextAutoSize>()
        .Field("OnAwakeLocalizedTexts", &TextLocalization::OnAwakeLocalizedTexts,
               "the text in each language; empty when set at run time")
        .OperationWith<int>(
            "SetActualLocalizedText",
            [](TextLocalization& t, int language) {
                // The number is cast with no check against the enum: 30 becomes Russian, while 11,
                // which has no enumerator, is passed on as it is.
                t.SetActualLocalizedText(static_cast<LanguageId>(language));
            },
            "shows the text of that language (by number)");

    registry
        .Add<TextAutoSize>("TextAutoSize", "makes its label's rectangle as tall as the text needs")
        .Needs<Engine::Text>()
        .Field("isReboundText", &TextAutoSize::isReboundText, "whether the height follows the text")
        .Operation("SetSize", &TextAutoSize::SetSize, "fits the height, up to that many units");

    registry
        .Add<ImageLocalization>("ImageLocalization",
                                "shows its image's picture for the current language")
        .Needs<Engine::Image>()
        .Field("localizedImages", &ImageLocalization::localizedImages,
               "the picture in each language");

    registry
        .Add<LanguageDropdown>(
            "LanguageDropdown",
            "fills its dropdown with the offered languages and switches the app's language")
        .Needs<Engine::Dropdown>();
}

}  // namespace SceneFile
