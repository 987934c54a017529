#pragma once
// How the reference of component types (`addon-app --list-types`, docs/components.md) shows a
// scene field: the kind of value the file gives (FieldKind<T>::Name) and the value a new
// component starts with (FieldValueText<T>::Show), both picked by the member's C++ type like
// the readers of FieldReader.h.
//
// A type without a kind of its own shows as "record (see docs/scene-format.md)"; a value that
// has no short text (a record, a list with items) shows as "" and the reference prints "-".
// An area whose records have readers of their own adds FieldKind specializations beside them
// (registry/RecordReaders.h).
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "base/SuppressRestrictFalsePositive.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Sprite.h"
#include "language/records/LocalizedString.h"
#include "scene/ComponentType.h"
#include "scene/ReadBack.h"

namespace SceneFile {

template <class T>
struct FieldKind {
    static std::string Name(const TypeNamer&) { return "record (see docs/scene-format.md)"; }
};

#define SCENE_FILE_KIND(Type, Text)                                \
    template <>                                                    \
    struct FieldKind<Type> {                                       \
        static std::string Name(const TypeNamer&) { return Text; } \
    }
SCENE_FILE_KIND(bool, "boolean");
SCENE_FILE_KIND(int, "whole number");
SCENE_FILE_KIND(float, "number");
SCENE_FILE_KIND(std::string, "text");
SCENE_FILE_KIND(Engine::Vector2, "[x, y]");
SCENE_FILE_KIND(Engine::Color, "colour");
SCENE_FILE_KIND(Engine::SpritePtr, "image");
SCENE_FILE_KIND(Engine::AnimationCurve, "curve");
SCENE_FILE_KIND(std::vector<Language::LocalizedString>, "localized texts");
SCENE_FILE_KIND(std::vector<Language::LocalizedSprite>, "localized images");
SCENE_FILE_KIND(Engine::GameObject*, "object");
SCENE_FILE_KIND(Engine::RectTransform*, "object (its rect)");
#undef SCENE_FILE_KIND

template <class T>
struct FieldKind<std::vector<T>> {
    static std::string Name(const TypeNamer& n) { return "list of " + FieldKind<T>::Name(n); }
};
template <class T>
struct FieldKind<std::optional<T>> {
    static std::string Name(const TypeNamer& n) { return FieldKind<T>::Name(n) + " or null"; }
};
template <class T>
requires std::is_base_of_v<Engine::Component, T>
struct FieldKind<T*> {
    static std::string Name(const TypeNamer& n) { return "component " + n(typeid(T)); }
};

// ---- Values a new component starts with, as a scene file writes them: the text a script's `get`
// reads back (ReadBack.h), in JSON quotes where the file writes a text (a colour: "#rrggbb",
// "#rrggbbaa" when not opaque), so that the reference, the schema's defaults and the scripts show
// one value alike.

std::string ShowText(const std::string& value);  // as JSON writes it

template <class T>
struct FieldValueText {
    static std::string Show(const T&) { return ""; }
};
template <class T>
requires(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
         std::is_same_v<T, Engine::Vector2>) struct FieldValueText<T> {
    static std::string Show(const T& v) { return ReadBack<T>::Show(v); }
};
template <class T>
requires(std::is_same_v<T, std::string> ||
         std::is_same_v<T, Engine::Color>) struct FieldValueText<T> {
    static std::string Show(const T& v) { return ShowText(ReadBack<T>::Show(v)); }
};
template <>
struct FieldValueText<Engine::AnimationCurve> {
    static std::string Show(const Engine::AnimationCurve& v) {
        return v.Keys().empty() ? "[]" : "";
    }
};
template <class T>
struct FieldValueText<std::shared_ptr<T>> {
    static std::string Show(const std::shared_ptr<T>& v) { return v ? "" : "null"; }
};
template <class T>
struct FieldValueText<T*> {
    static std::string Show(T* v) { return v ? "" : "null"; }
};
template <class T>
struct FieldValueText<std::vector<T>> {
    static std::string Show(const std::vector<T>& v) { return v.empty() ? "[]" : ""; }
};
template <class T>
struct FieldValueText<std::optional<T>> {
    static std::string Show(const std::optional<T>& v) {
        return v ? FieldValueText<T>::Show(*v) : "null";
    }
};

}  // namespace SceneFile
