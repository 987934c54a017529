/*
 * Turns a call argument into words: its kind for messages, its value for log lines; each function
 * depends only on the argument given.
 */
#include "scene/Argument.h"

#include <sstream>

namespace SceneFile {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no";
        case ArgKind::Bool:
            return "a boolean";
        case ArgKind::Int:
            return "a whole number";
        case ArgKind::Float:
            return "a number";
        case ArgKind::String:
            return "a text";
    }
    return "an unknown";
}

// The cast works because ArgKind lists its kinds in the order of the variant's alternatives: an
// int has index 2, which is ArgKind::Int. Reordering one list requires reordering the other.
ArgKind KindOf(const Argument& argument) { return static_cast<ArgKind>(argument.index()); }

std::string ToText(const Argument& argument) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        // A stream drops trailing zeros: 0.5 shows as "0.5", where std::to_string would give
        // "0.500000".
        std::string operator()(float f) const {
            std::ostringstream s;
            s << f;
            return s.str();
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, argument);
}

}  // namespace SceneFile
