#pragma once
// Scene data records of localized content: a language and a text, or a language and an image.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "language/records/LanguageId.h"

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

// The first language that a list names a second time; nullopt when it names each once. A table
// made from such a list holds one item a language and refuses the second.
template <class Record>
std::optional<LanguageId> RepeatedLanguage(const std::vector<Record>& list) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        const LanguageId language = it->Language;
        if (std::any_of(list.begin(), it, [&](const Record& r) { return r.Language == language; }))
            return language;
    }
    return std::nullopt;
}

}  // namespace Language
