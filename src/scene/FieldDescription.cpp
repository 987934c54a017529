/*
 * Formats numbers, texts and colours as short text, texts and colours in quotes.
 */
#include "scene/FieldDescription.h"

#include <cmath>
#include <cstdio>

namespace SceneFile {

std::string ShowNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string ShowText(const std::string& value) {
    std::string out = "\"";
    for (char c : value) {
        // Escapes only the quote and the backslash; other characters pass unchanged.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string ShowColor(const Engine::Color& value) {
    auto byte = [](float part) {
        // Clamps before scaling, so each part fits two hex digits: 1.5 gives ff, and 0.5 gives
        // 127.5, rounded to 128, or 80.
        return static_cast<unsigned>(std::lround(std::fmin(std::fmax(part, 0.0f), 1.0f) * 255));
    };
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(value.r), byte(value.g),
                  byte(value.b), byte(value.a));
    return ShowText(text);
}

}  // namespace SceneFile
