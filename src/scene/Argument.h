#pragma once
// The argument of an operation called by scene wiring or a script: none, or one boolean, whole
// number, number or text. Enumerations travel as their whole number.
#include <string>
#include <type_traits>
#include <variant>

namespace SceneFile {

enum class ArgKind { None, Bool, Int, Float, String };

using Argument = std::variant<std::monostate, bool, int, float, std::string>;

const char* ArgKindName(ArgKind kind);
ArgKind KindOf(const Argument& argument);
// The text of an argument as a log line shows it ("true", "3", "0.5", "abc").
std::string ToText(const Argument& argument);

// The argument kind that carries a C++ value type, and the conversions both ways.
template <class V>
struct ArgTraits;

template <>
struct ArgTraits<bool> {
    static constexpr ArgKind Kind = ArgKind::Bool;
    static Argument To(bool v) { return v; }
    static bool From(const Argument& a) { return std::get<bool>(a); }
};
template <>
struct ArgTraits<int> {
    static constexpr ArgKind Kind = ArgKind::Int;
    static Argument To(int v) { return v; }
    static int From(const Argument& a) { return std::get<int>(a); }
};
template <>
struct ArgTraits<float> {
    static constexpr ArgKind Kind = ArgKind::Float;
    static Argument To(float v) { return v; }
    static float From(const Argument& a) {
        if (const int* i = std::get_if<int>(&a)) return static_cast<float>(*i);
        return std::get<float>(a);
    }
};
template <>
struct ArgTraits<std::string> {
    static constexpr ArgKind Kind = ArgKind::String;
    static Argument To(const std::string& v) { return v; }
    static std::string From(const Argument& a) { return std::get<std::string>(a); }
};

template <class E>
requires std::is_enum_v<E>
struct ArgTraits<E> {
    static constexpr ArgKind Kind = ArgKind::Int;
    static Argument To(E v) { return static_cast<int>(v); }
    static E From(const Argument& a) { return static_cast<E>(std::get<int>(a)); }
};

// Parameters are often taken by const reference; the traits are those of the plain type.
template <class V>
using ArgTraitsOf = ArgTraits<std::remove_cvref_t<V>>;

}  // namespace SceneFile
