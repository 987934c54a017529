/*
 * Accepts an address by comparing the text before its first colon, ignoring case, with a fixed
 * list of schemes.
 */
#include "platform/LinkAddress.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace Platform {

namespace {
constexpr std::array<std::string_view, 4> kSchemes{"http", "https", "mailto", "market"};

bool SameNoCase(std::string_view a, std::string_view b) {
    // The sizes must match first, because this form of std::equal reads as many characters from b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

bool IsOpenableLinkAddress(std::string_view address) {
    const auto colon = address.find(':');
    // "mailto:" is refused here, its colon being the last character; ":x" passes but its empty
    // scheme matches nothing.
    if (colon == std::string_view::npos || colon + 1 == address.size()) return false;
    const std::string_view scheme = address.substr(0, colon);
    return std::any_of(kSchemes.begin(), kSchemes.end(),
                       [&](std::string_view s) { return SameNoCase(s, scheme); });
}

}  // namespace Platform
