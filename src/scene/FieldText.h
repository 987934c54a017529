#pragma once
// How a field's current value reads back as one line of text, for a script's `get` and `expect`:
// FieldText<T>::Show(value). The registry picks it by the field's type, as it picks the reader;
// a type without one is a field that cannot be read back (`get` says so).
//
// The texts are those a scene file would hold where that is one line: true/false, numbers in
// their shortest exact form (0.5, 1), texts as they are, [x, y], "#rrggbb" ("#rrggbbaa" when not
// opaque), an image by its asset name, objects by path and components by their object's path,
// lists as "[a, b]", localized texts as "[English: ..., Portuguese: ...]", null for nothing.
#include <charconv>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Sprite.h"
#include "language/LocalizedString.h"

namespace SceneFile {

template <class T>
struct FieldText;

// Texts of the basic values (FieldText.cpp).
std::string ShowNumber(double value);
std::string ShowFloat(float value);
std::string ShowColor(const Engine::Color& color);
std::string ShowCurve(const Engine::AnimationCurve& curve);
// The object's path from the scene's root, as a script or a reference names it.
std::string ShowObjectPath(const Engine::GameObject* object);
std::string ShowLocalized(const std::vector<Language::LocalizedString>& list);
std::string ShowLocalized(const std::vector<Language::LocalizedSprite>& list);

template <class T>
concept HasFieldText = requires(const T& v) {
    { FieldText<T>::Show(v) } -> std::convertible_to<std::string>;
};

template <>
struct FieldText<bool> {
    static std::string Show(bool v) { return v ? "true" : "false"; }
};
template <>
struct FieldText<int> {
    static std::string Show(int v) { return std::to_string(v); }
};
template <>
struct FieldText<long> {
    static std::string Show(long v) { return std::to_string(v); }
};
template <>
struct FieldText<float> {
    static std::string Show(float v) { return ShowFloat(v); }
};
template <>
struct FieldText<double> {
    static std::string Show(double v) { return ShowNumber(v); }
};
template <>
struct FieldText<std::string> {
    static std::string Show(const std::string& v) { return v; }
};
template <>
struct FieldText<Engine::Vector2> {
    static std::string Show(const Engine::Vector2& v) { return "[" + ShowFloat(v.x) + ", " + ShowFloat(v.y) + "]"; }
};
template <>
struct FieldText<Engine::Color> {
    static std::string Show(const Engine::Color& v) { return ShowColor(v); }
};
template <>
struct FieldText<Engine::SpritePtr> {
    static std::string Show(const Engine::SpritePtr& v) { return v ? v->name : "null"; }
};
template <>
struct FieldText<Engine::AnimationCurve> {
    static std::string Show(const Engine::AnimationCurve& v) { return ShowCurve(v); }
};
template <>
struct FieldText<std::vector<Language::LocalizedString>> {
    static std::string Show(const std::vector<Language::LocalizedString>& v) { return ShowLocalized(v); }
};
template <>
struct FieldText<std::vector<Language::LocalizedSprite>> {
    static std::string Show(const std::vector<Language::LocalizedSprite>& v) { return ShowLocalized(v); }
};
template <>
struct FieldText<Engine::GameObject*> {
    static std::string Show(const Engine::GameObject* v) { return ShowObjectPath(v); }
};
template <>
struct FieldText<Engine::RectTransform*> {
    static std::string Show(const Engine::RectTransform* v) { return v ? ShowObjectPath(&v->Owner()) : "null"; }
};
template <class T>
    requires std::is_base_of_v<Engine::Component, T>
struct FieldText<T*> {
    static std::string Show(const T* v) { return v ? ShowObjectPath(&v->Object()) : "null"; }
};
template <class T>
    requires HasFieldText<T>
struct FieldText<std::vector<T>> {
    static std::string Show(const std::vector<T>& v) {
        std::string out = "[";
        for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + std::string(FieldText<T>::Show(v[i]));
        return out + "]";
    }
};

}  // namespace SceneFile
