#pragma once
// How a field's current value reads back as one line of text, for a script's `get` and `expect`:
// ReadBack<T>::Show(value). The registry picks it by the field's type, as it picks the reader;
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

#include "base/SuppressRestrictFalsePositive.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Sprite.h"
#include "language/records/LocalizedString.h"

namespace SceneFile {

template <class T>
struct ReadBack;

// Texts of the basic values (ReadBack.cpp).
std::string ReadBackNumber(double value);
std::string ReadBackFloat(float value);
std::string ReadBackColor(const Engine::Color& color);
std::string ReadBackCurve(const Engine::AnimationCurve& curve);
// The object's path from the scene's root, as a script or a reference names it.
std::string ReadBackPath(const Engine::GameObject* object);
std::string ReadBackLocalized(const std::vector<Language::LocalizedString>& list);
std::string ReadBackLocalized(const std::vector<Language::LocalizedSprite>& list);

// Whether a read-back text is the value a script expects, compared as the scene reads values:
// numbers by value (within a float's rounding: "14" is "14.0"), colours by their bytes ("#43a047"
// is "#43A047FF" and [0.2627, 0.6275, 0.2784]), lists and key pairs item by item whatever the
// blanks ("[640,150]" is "[640, 150]"); any other text as written, blanks at its ends aside.
bool ReadBackMatches(const std::string& actual, const std::string& expected);

template <class T>
concept HasReadBack = requires(const T& v) {
    { ReadBack<T>::Show(v) } -> std::convertible_to<std::string>;
};

template <>
struct ReadBack<bool> {
    static std::string Show(bool v) { return v ? "true" : "false"; }
};
template <>
struct ReadBack<int> {
    static std::string Show(int v) { return std::to_string(v); }
};
template <>
struct ReadBack<long> {
    static std::string Show(long v) { return std::to_string(v); }
};
template <>
struct ReadBack<float> {
    static std::string Show(float v) { return ReadBackFloat(v); }
};
template <>
struct ReadBack<double> {
    static std::string Show(double v) { return ReadBackNumber(v); }
};
template <>
struct ReadBack<std::string> {
    static std::string Show(const std::string& v) { return v; }
};
template <>
struct ReadBack<Engine::Vector2> {
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
    static std::string Show(const Engine::Vector2& v) {
        return "[" + ReadBackFloat(v.x) + ", " + ReadBackFloat(v.y) + "]";
    }
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_END
};
template <>
struct ReadBack<Engine::Color> {
    static std::string Show(const Engine::Color& v) { return ReadBackColor(v); }
};
template <>
struct ReadBack<Engine::SpritePtr> {
    static std::string Show(const Engine::SpritePtr& v) { return v ? v->name : "null"; }
};
template <>
struct ReadBack<Engine::AnimationCurve> {
    static std::string Show(const Engine::AnimationCurve& v) { return ReadBackCurve(v); }
};
template <>
struct ReadBack<std::vector<Language::LocalizedString>> {
    static std::string Show(const std::vector<Language::LocalizedString>& v) {
        return ReadBackLocalized(v);
    }
};
template <>
struct ReadBack<std::vector<Language::LocalizedSprite>> {
    static std::string Show(const std::vector<Language::LocalizedSprite>& v) {
        return ReadBackLocalized(v);
    }
};
template <>
struct ReadBack<Engine::GameObject*> {
    static std::string Show(const Engine::GameObject* v) { return ReadBackPath(v); }
};
template <>
struct ReadBack<Engine::RectTransform*> {
    static std::string Show(const Engine::RectTransform* v) {
        return v ? ReadBackPath(&v->Owner()) : "null";
    }
};
template <class T>
requires std::is_base_of_v<Engine::Component, T>
struct ReadBack<T*> {
    static std::string Show(const T* v) { return v ? ReadBackPath(&v->Object()) : "null"; }
};
template <class T>
requires HasReadBack<T>
struct ReadBack<std::vector<T>> {
    static std::string Show(const std::vector<T>& v) {
        std::string out = "[";
        for (std::size_t i = 0; i < v.size(); ++i)
            out += (i ? ", " : "") + std::string(ReadBack<T>::Show(v[i]));
        return out + "]";
    }
};

}  // namespace SceneFile
