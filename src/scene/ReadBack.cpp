/*
 * Writes numbers, colours, curves, object paths and localized lists as one-line text, and decides
 * whether such a text means the same as an expected one. The writers build on each other: a curve
 * formats its keys through the float writer, which shares its template with the double one. The
 * comparison works on text alone, trying the plain readings first and descending into lists item
 * by item. Its two sides are not interchangeable, since the actual text decides whether a colour
 * is being compared. Nothing here keeps state between calls.
 */
#include "scene/ReadBack.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "language/records/LanguageId.h"

namespace SceneFile {

namespace {
template <class N>
std::string Shortest(N value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc()) return std::to_string(value);
    return std::string(text, end);
}

// Clamps before scaling, so the result stays in 0..255 and fits two hex digits. A NaN becomes 0,
// because fmax returns its other argument. 0.5 gives 127.5, which rounds to 128.
int Byte(float part) {
    return static_cast<int>(std::lround(std::fmin(1.0f, std::fmax(0.0f, part)) * 255));
}

bool ValueBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string ValueTrimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && ValueBlank(text[begin])) ++begin;
    while (end > begin && ValueBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// A finite number written in full.
bool ValueNumber(const std::string& text, double& out) {
    // strtod skips leading blanks by itself, so they are refused here; the end check below refuses
    // anything left over, as in "1.5x".
    if (text.empty() || ValueBlank(text[0])) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

using ColorRgba = std::array<int, 4>;

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" (opaque) or "#rrggbbaa", in either case.
bool HexColorBytes(const std::string& text, ColorRgba& rgba) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    rgba = {0, 0, 0, 255};
    // Each step reads the two digits after i: in "#ff8000" i is 0, 2 and 4, filling red, green and
    // blue, and alpha keeps its 255.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigitValue(text[i + 1]), low = HexDigitValue(text[i + 2]);
        if (high < 0 || low < 0) return false;
        rgba[i / 2] = high * 16 + low;
    }
    return true;
}

// The items of "[a, b, [c, d]]" (or of "(a, b)"), split at the commas outside inner brackets;
// false when the text is not one such list.
bool ListItems(const std::string& text, char open, char close, std::vector<std::string>& items) {
    items.clear();
    if (text.size() < 2 || text.front() != open || text.back() != close) return false;
    const std::string inside = ValueTrimmed(text.substr(1, text.size() - 2));
    if (inside.empty()) return true;
    int depth = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '[' || c == '(') ++depth;
        if (c == ']' || c == ')') --depth;
        // Catches text whose outer brackets are not a pair: "(a), (b)" loses its ends to become
        // "a), (b", which closes before it opens.
        if (depth < 0) return false;
        if (c == ',' && depth == 0) {
            items.push_back(ValueTrimmed(inside.substr(from, i - from)));
            from = i + 1;
        }
    }
    if (depth != 0) return false;
    items.push_back(ValueTrimmed(inside.substr(from)));
    return true;
}

// A colour as a scene writes it: "#rrggbb", "#rrggbbaa", or [r, g, b] / [r, g, b, a] in 0..1.
bool ColorBytes(const std::string& text, ColorRgba& rgba) {
    if (HexColorBytes(text, rgba)) return true;
    std::vector<std::string> items;
    if (!ListItems(text, '[', ']', items) || items.size() < 3 || items.size() > 4) return false;
    // Set again because a failed hex attempt may have left some bytes written; three items leave
    // alpha opaque.
    rgba = {0, 0, 0, 255};
    for (std::size_t i = 0; i < items.size(); ++i) {
        double part = 0;
        if (!ValueNumber(items[i], part) || part < 0 || part > 1) return false;
        rgba[i] = Byte(static_cast<float>(part));
    }
    return true;
}

bool SameValue(const std::string& actualText, const std::string& expectedText) {
    const std::string actual = ValueTrimmed(actualText), expected = ValueTrimmed(expectedText);
    if (actual == expected) return true;
    double a = 0, e = 0;
    // The tolerance is absolute up to 1 and relative above: 0.000001 for an expected 0.5, but 2
    // for an expected 2000000.
    if (ValueNumber(actual, a) && ValueNumber(expected, e))
        return std::fabs(a - e) <= 1e-6 * std::fmax(1.0, std::fabs(e));
    // A colour reads back as "#rrggbb[aa]"; only then is a list of numbers a colour.
    ColorRgba actualColor{}, expectedColor{};
    // Both sides are compared as bytes, so "#ff8000" matches "[1, 0.5, 0]".
    if (HexColorBytes(actual, actualColor))
        return ColorBytes(expected, expectedColor) && actualColor == expectedColor;
    for (const auto& [open, close] : {std::pair{'[', ']'}, std::pair{'(', ')'}}) {
        std::vector<std::string> actualItems, expectedItems;
        if (ListItems(actual, open, close, actualItems) &&
            ListItems(expected, open, close, expectedItems)) {
            if (actualItems.size() != expectedItems.size()) return false;
            for (std::size_t i = 0; i < actualItems.size(); ++i) {
                // Recursion gives inner values the same tolerance, so a curve's "(0, 1)" also
                // matches "(0.0, 1.0)".
                if (!SameValue(actualItems[i], expectedItems[i])) return false;
            }
            return true;
        }
    }
    return false;
}
}  // namespace

bool ReadBackMatches(const std::string& actual, const std::string& expected) {
    return SameValue(actual, expected);
}

std::string ReadBackNumber(double value) { return Shortest(value); }
std::string ReadBackFloat(float value) { return Shortest(value); }

std::string ReadBackColor(const Engine::Color& c) {
    char text[16];
    // Judged after rounding: an alpha of 0.999 gives 255 and is left out.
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
        out += std::string(out.size() > 1 ? ", " : "") + "(" + ReadBackFloat(k.time) + ", " +
               ReadBackFloat(k.value) + ")";
    }
    return out + "]";
}

std::string ReadBackPath(const Engine::GameObject* object) {
    if (!object) return "null";
    // Below the root, as scripts and scene files name objects.
    std::string path = object->Name();
    // Stops before the parentless root, so Button under Page under the root gives "Page/Button".
    // The root itself gives its own name.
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
        out += std::string(out.size() > 1 ? ", " : "") + Language::ToString(e.Language) + ": " +
               (e.Item ? e.Item->name : "null");
    }
    return out + "]";
}

}  // namespace SceneFile
