/*
 * Escapes a path in one pass, byte by byte, looking ahead only to recognise an escape that is
 * already there.
 */
#include "base/PercentEscape.h"

namespace Base {
namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool GoesThrough(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string PercentEscapePath(std::string_view path, ExistingEscapes existing) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        // Only the "%" needs this test, as its two hex digits go through by themselves. The bound
        // on i + 2 makes a cut-off "%2" at the end come out as "%252".
        const bool escapeAlready = existing == ExistingEscapes::Keep && c == '%' &&
                                   i + 2 < path.size() && IsHexDigit(path[i + 1]) &&
                                   IsHexDigit(path[i + 2]);
        if (GoesThrough(c) || escapeAlready) {
            out += c;
        } else {
            // Unsigned, so that byte 0xC3 gives indexes 12 and 3, "%C3", and not a negative index.
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

}  // namespace Base
