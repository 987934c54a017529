/*
 * Turns field values into one-line texts. Numbers, including those in curves, go through Shortest
 * and colour parts through Byte; curves and localized lists grow from an opening bracket.
 */
#include "scene/ReadBack.h"

#include <cmath>
#include <cstdio>

#include "language/LanguageId.h"

namespace SceneFile {

namespace {
template <class N>
std::string Shortest(N value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char text[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same N. Hence
    // float keeps its own type: 0.1f gives 0.1, but widened to double it would give
    // 0.10000000149011612.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc()) return std::to_string(value);
    return std::string(text, end);
}

int Byte(float part) {
    // fmax drops a NaN, so it becomes 0. A part of 0.5 gives 127.5, rounded to 128 and written 80.
    return static_cast<int>(std::lround(std::fmin(1.0f, std::fmax(0.0f, part)) * 255));
}
}  // namespace

std::string ReadBackNumber(double value) { return Shortest(value); }
std::string ReadBackFloat(float value) { return Shortest(value); }

std::string ReadBackColor(const Engine::Color& c) {
    char text[16];
    // Tested after rounding, so an alpha of 0.999 (254.7, hence 255) counts as opaque.
    if (Byte(c.a) == 255) {
        std::snprintf(text, sizeof text, "#%02x%02x%02x", Byte(c.r), Byte(c.g), Byte(c.b));
    } else {
        std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", Byte(c.r), Byte(c.g), Byte(c.b),
                      Byte(c.a));
    }
    return text;
}

std::string ReadBackCurve(const Engine::AnimationCurve& curve) {
    std::string out = "[";
    for (const Engine::Keyframe& k : curve.Keys()) {
        // A size above 1 means an entry already follows the bracket, so a comma is due; no keys
        // gives "[]".
        out += std::string(out.size() > 1 ? ", " : "") + "(" + ReadBackFloat(k.time) + ", " +
               ReadBackFloat(k.value) + ")";
    }
    return out + "]";
}

std::string ReadBackPath(const Engine::GameObject* object) {
    if (!object) return "null";
    // Below the root, as scripts and scene files name objects.
    std::string path = object->Name();
    // Stops before the object without a parent, so Page in Canvas under the root gives
    // Canvas/Page. The root itself gives its own name.
    for (const Engine::GameObject* p = object->Parent(); p && p->Parent(); p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

std::string ReadBackLocalized(const std::vector<Language::LocalizedString>& list) {
    std::string out = "[";
    for (const auto& e : list)
        out += std::string(out.size() > 1 ? ", " : "") + Language::ToString(e.Language) + ": " +
               e.Item;
    return out + "]";
}

std::string ReadBackLocalized(const std::vector<Language::LocalizedSprite>& list) {
    std::string out = "[";
    for (const auto& e : list) {
        // An entry without a sprite keeps its language and shows null.
        out += std::string(out.size() > 1 ? ", " : "") + Language::ToString(e.Language) + ": " +
               (e.Item ? e.Item->name : "null");
    }
    return out + "]";
}

}  // namespace SceneFile
