/*
 * Puts a text in JSON quotes, adding a backslash before each quote or backslash.
 */
#include "scene/FieldDescription.h"

namespace SceneFile {

std::string ShowText(const std::string& value) {
    std::string out = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace SceneFile
