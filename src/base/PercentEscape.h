#pragma once
// The path part of a URL made from a file's path or name: every byte outside the unreserved
// characters [A-Za-z0-9-._~] and "/" is written as "%XX" (upper-case hex), so a space, "?", "#"
// or a byte of a UTF-8 letter stays part of the name, while each "/" still separates segments.
// ASCII only: a locale's idea of a letter does not widen the set that goes through unescaped.
#include <string>
#include <string_view>

namespace Base {

enum class ExistingEscapes {
    // A "%" is a character of the path like any other: "%20" becomes "%2520".
    Escape,
    // A "%" followed by two hex digits is an escape already and stays as it is (for names written
    // for servers that took them as they stood); any other "%" is escaped.
    Keep,
};

std::string PercentEscapePath(std::string_view path,
                              ExistingEscapes existing = ExistingEscapes::Escape);

}  // namespace Base
