/*
 * Judges an address by its text alone, keeping no state. Spaces and control characters are refused
 * first, then the text before the first colon is taken as the scheme, checked for spelling and
 * compared with a list of refused schemes.
 */
#include "platform/LinkAddress.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/AsciiText.h"

namespace Platform {

namespace {
constexpr std::array<std::string_view, 9> kRefusedSchemes{"file",        "content",    "jar",
                                                          "view-source", "filesystem", "blob",
                                                          "data",        "javascript", "vbscript"};

// ASCII only: a locale's idea of a letter must not widen what a scheme may hold.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSchemeCharacter(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '+' || c == '-' || c == '.';
}

// Without the cast, bytes from 0x80 up would be negative where char is signed and count as
// controls.
bool IsSpaceOrControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
}

}  // namespace

bool IsOpenableLinkAddress(std::string_view address) {
    if (std::any_of(address.begin(), address.end(), IsSpaceOrControl)) return false;
    const auto colon = address.find(':');
    // Refuses ":x" and "tel:"; a non-empty scheme is also what front() below needs.
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == address.size()) return false;
    const std::string_view scheme = address.substr(0, colon);
    if (!IsAsciiLetter(scheme.front()) ||
        !std::all_of(scheme.begin(), scheme.end(), IsSchemeCharacter)) {
        return false;
    }
    // Ignoring case makes "JavaScript:x" match "javascript".
    return std::none_of(kRefusedSchemes.begin(), kRefusedSchemes.end(),
                        [&](std::string_view s) { return Base::EqualsNoCase(s, scheme); });
}

}  // namespace Platform
