#pragma once
// How a scene value becomes a field of a C++ type: FieldReader<T>::Read(node, context). The
// registry picks the reader by the field's type, so registering a field needs no reader code.
//
// Readers here (the file format in docs/scene-format.md):
//   bool, int, float, std::string; Vector2 [x, y]; Color "#rrggbb", "#rrggbbaa" or [r, g, b, a?]
//   in 0..1; SpritePtr (image asset name, or null); AnimationCurve (curve asset name or a list of
//   keys); LocalizedString and LocalizedSprite lists (localized asset name or a list of
//   {"language", "item"}); std::vector<T> of any readable T; GameObject*, RectTransform* and
//   pointers to components (references, or null); std::optional<T> (null, or a T).
// Enumerations are read with a name table given when the field is registered (TypeBuilder::Enum).
// A type of another area that scene files carry gets its reader by specializing FieldReader in a
// header of that area (ads/AdsFields.h), with its FieldKind beside it (FieldDescription.h); the
// record helpers below (RequireRecord, ReadRequired, ReadMember, CheckMembers) are for those.
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Sprite.h"
#include "language/records/LocalizedString.h"
#include "scene/LoadContext.h"
#include "scene/SceneNode.h"
#include "scene/ValueError.h"

namespace SceneFile {

template <class T>
struct FieldReader;

// Basic values (FieldReader.cpp).
bool ReadBool(const SceneNode& node);
int ReadInt(const SceneNode& node);
float ReadFloat(const SceneNode& node);
std::string ReadString(const SceneNode& node);
Engine::Vector2 ReadVector2(const SceneNode& node);
Engine::Color ReadColor(const SceneNode& node);
Engine::SpritePtr ReadSprite(const SceneNode& node, const LoadContext& context);
Engine::AnimationCurve ReadCurve(const SceneNode& node, const LoadContext& context);
Engine::AnimationCurve ReadCurveKeys(const SceneNode& node);
Language::LanguageId ReadLanguage(const SceneNode& node);
std::vector<Language::LocalizedString> ReadLocalizedStrings(const SceneNode& node,
                                                            const LoadContext& context);
std::vector<Language::LocalizedString> ReadLocalizedStringList(const SceneNode& node);
std::vector<Language::LocalizedSprite> ReadLocalizedSprites(const SceneNode& node,
                                                            const LoadContext& context);
// "" when a localized list has an item for every language the app offers; else what to add.
std::string MissingLanguages(const std::vector<Language::LanguageId>& present);
template <class Item>
std::string MissingLanguages(const std::vector<Item>& list) {
    std::vector<Language::LanguageId> present;
    for (const Item& item : list) present.push_back(item.Language);
    return MissingLanguages(present);
}
// "" when a localized list names each language once; else which one it names twice.
template <class Item>
std::string RepeatedLanguageText(const std::vector<Item>& list) {
    const auto repeated = Language::RepeatedLanguage(list);
    if (!repeated) return {};
    return std::string("two items for ") + Language::ToString(*repeated) +
           " (a list gives each language once)";
}
// A record member that must be there.
const SceneNode& RequireMember(const SceneNode& record, const std::string& name);
// Fails when the record holds a member not in `known`, at that member, with the known one it
// most likely means.
void CheckMembers(const SceneNode& record, const std::vector<std::string>& known);
// Fails unless the value is a record; `what` names the record expected ("a slide record").
void RequireRecord(const SceneNode& node, const char* what);

// A member that must be there, read with `read`, its errors placed at ".name".
template <class Read>
auto ReadRequired(const SceneNode& record, const std::string& name, Read read) {
    const SceneNode& value = RequireMember(record, name);
    try {
        return read(value);
    } catch (const ValueError& e) {
        throw e.Within("." + name);
    }
}

// Reads member `name` of a record with `read`, placing its errors at ".name"; absent members
// leave `out` as it is.
template <class T, class Read>
void ReadMember(const SceneNode& record, const std::string& name, T& out, Read read) {
    const SceneNode* value = record.Member(name);
    if (!value) return;
    try {
        out = read(*value);
    } catch (const ValueError& e) {
        throw e.Within("." + name);
    }
}

#define SCENE_FILE_SIMPLE_READER(Type, Call)                                               \
    template <>                                                                            \
    struct FieldReader<Type> {                                                             \
        static Type Read(const SceneNode& node, const LoadContext&) { return Call(node); } \
    }
SCENE_FILE_SIMPLE_READER(bool, ReadBool);
SCENE_FILE_SIMPLE_READER(int, ReadInt);
SCENE_FILE_SIMPLE_READER(float, ReadFloat);
SCENE_FILE_SIMPLE_READER(std::string, ReadString);
SCENE_FILE_SIMPLE_READER(Engine::Vector2, ReadVector2);
SCENE_FILE_SIMPLE_READER(Engine::Color, ReadColor);
#undef SCENE_FILE_SIMPLE_READER

template <>
struct FieldReader<Engine::SpritePtr> {
    static Engine::SpritePtr Read(const SceneNode& node, const LoadContext& c) {
        return ReadSprite(node, c);
    }
};
template <>
struct FieldReader<Engine::AnimationCurve> {
    static Engine::AnimationCurve Read(const SceneNode& node, const LoadContext& c) {
        return ReadCurve(node, c);
    }
};
template <>
struct FieldReader<std::vector<Language::LocalizedString>> {
    static std::vector<Language::LocalizedString> Read(const SceneNode& node,
                                                       const LoadContext& c) {
        return ReadLocalizedStrings(node, c);
    }
};
template <>
struct FieldReader<std::vector<Language::LocalizedSprite>> {
    static std::vector<Language::LocalizedSprite> Read(const SceneNode& node,
                                                       const LoadContext& c) {
        return ReadLocalizedSprites(node, c);
    }
};

template <class T>
struct FieldReader<std::vector<T>> {
    static std::vector<T> Read(const SceneNode& node, const LoadContext& c) {
        if (!node.IsArray()) throw ValueError("expected a list, found " + node.Describe());
        std::vector<T> out;
        out.reserve(node.Size());
        for (std::size_t i = 0; i < node.Size(); ++i) {
            try {
                out.push_back(FieldReader<T>::Read(node.At(i), c));
            } catch (const ValueError& e) {
                throw e.Within("[" + std::to_string(i) + "]");
            }
        }
        return out;
    }
};

template <class T>
struct FieldReader<std::optional<T>> {
    static std::optional<T> Read(const SceneNode& node, const LoadContext& c) {
        if (node.IsNull()) return std::nullopt;
        return FieldReader<T>::Read(node, c);
    }
};

template <>
struct FieldReader<Engine::GameObject*> {
    static Engine::GameObject* Read(const SceneNode& node, const LoadContext& c) {
        if (node.IsNull()) return nullptr;
        return &c.ResolveObject(ReadString(node));
    }
};

template <>
struct FieldReader<Engine::RectTransform*> {
    static Engine::RectTransform* Read(const SceneNode& node, const LoadContext& c) {
        if (node.IsNull()) return nullptr;
        return &c.ResolveObject(ReadString(node)).Transform();
    }
};

// A component of type T named by "path" (its first T) or "path:Type".
template <class T>
T& ResolveComponent(const std::string& reference, const LoadContext& c) {
    Engine::GameObject* object = nullptr;
    Engine::Component* typed = c.ResolveTypedComponent(reference, object);
    if (typed) {
        if (T* t = dynamic_cast<T*>(typed)) return *t;
        throw ValueError("'" + reference + "' is not a " + c.NameOf(typeid(T)));
    }
    if (T* t = object->GetComponent<T>()) return *t;
    throw ValueError("object '" + reference + "' has no " + c.NameOf(typeid(T)));
}

template <class T>
requires std::is_base_of_v<Engine::Component, T>
struct FieldReader<T*> {
    static T* Read(const SceneNode& node, const LoadContext& c) {
        if (node.IsNull()) return nullptr;
        return &ResolveComponent<T>(ReadString(node), c);
    }
};

}  // namespace SceneFile
