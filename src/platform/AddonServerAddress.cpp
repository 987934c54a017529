/*
 * Judges whether a text has the shape of a usable http, https or file address, giving an empty
 * string when it does and a complete message when not. Characters and scheme are checked first;
 * then a file address is judged by its path, and the authority of an http or https one goes to
 * NamesAHost. Nothing is resolved or contacted.
 */
#include "platform/AddonServerAddress.h"

#include <algorithm>

#include "base/AsciiText.h"

namespace Platform {

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlankOrControl(char c) {
    // Unsigned, so that bytes above 0x7f do not turn negative and count as control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
}

// The host part of an http or https address ("user@host:port" up to the path) names a host.
bool NamesAHost(std::string_view authority) {
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        // A bracketed host contains colons itself: "[::1]:8000" splits after the bracket, and "[]"
        // is refused.
        if (close == std::string_view::npos || close == 1) return false;
        host = authority.substr(0, close + 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (!rest.starts_with(':')) return false;
            port = rest.substr(1);
            if (port.empty()) return false;
        }
    } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (port.empty()) return false;
    }
    if (host.empty()) return false;
    if (!port.empty()) {
        // At most five digits reach stoul, so it can neither fail nor overflow.
        if (port.size() > 5 || !std::all_of(port.begin(), port.end(), IsDecimalDigit)) return false;
        if (std::stoul(std::string(port)) > 65535) return false;
    }
    return true;
}

}  // namespace

std::string AddonServerAddressProblem(std::string_view address) {
    const std::string problem =
        "needs an address with the scheme http, https or file and, for http and https, a host "
        "(like http://127.0.0.1:8000/files), got '" +
        std::string(address) + "'";
    if (std::any_of(address.begin(), address.end(), IsBlankOrControl)) return problem;
    const auto separator = address.find("://");
    if (separator == std::string_view::npos) return problem;
    const std::string scheme = Base::Lower(address.substr(0, separator));
    const std::string_view rest = address.substr(separator + 3);
    if (scheme == "file") {
        if (rest.starts_with('/')) return {};
        const std::string host = Base::Lower(rest.substr(0, rest.find('/')));
        return host == "localhost" && rest.size() > host.size() ? std::string() : problem;
    }
    if (scheme != "http" && scheme != "https") return problem;
    return NamesAHost(rest.substr(0, rest.find_first_of("/?#"))) ? std::string() : problem;
}

}  // namespace Platform
