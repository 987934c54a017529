#pragma once
// Scene data records of localized content: a language and a text, or a language and an image.
#include <string>

#include "engine/ui/Sprite.h"
#include "language/LanguageId.h"

namespace Language {

struct LocalizedString {
    LocalizedString() = default;
    LocalizedString(LanguageId language, std::string item)
        : Language(language), Item(std::move(item)) {}

    LanguageId Language = LanguageId::English;
    std::string Item;
};

struct LocalizedSprite {
    LocalizedSprite() = default;
    LocalizedSprite(LanguageId language, Engine::SpritePtr item)
        : Language(language), Item(std::move(item)) {}

    LanguageId Language = LanguageId::English;
    Engine::SpritePtr Item;
};

}  // namespace Language
