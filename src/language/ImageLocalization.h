#pragma once
// Shows, in its object's image widget, the image of the current language (or English when it has
// none for it) and follows every change of the current language from its start on.
//
// Failures: a list naming a language twice stops the creation step at the duplicate (the table
// keeps the entries before it); a table with neither the language nor English leaves the image as
// it was, and at start the component then does not follow later changes.
#include <vector>

#include "engine/Component.h"
#include "engine/LifeToken.h"
#include "engine/ui/Sprite.h"
#include "language/LocalizedTable.h"
#include "language/records/LanguageId.h"
#include "language/records/LocalizedString.h"

namespace Engine {
class Image;
}

namespace Language {

class ImageLocalization : public Engine::ComponentOf<ImageLocalization> {
public:
    // Scene data: one image per language.
    std::vector<LocalizedSprite> localizedImages;

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ChangeLanguage(LanguageId language);

    Engine::Image* _image = nullptr;
    LocalizedTable<Engine::SpritePtr> _localizedImages;
    Engine::LifeToken _life;
};

}  // namespace Language
