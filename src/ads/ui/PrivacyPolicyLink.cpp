/*
 * Checks the policy address and hands it to the browser only when the check finds no problem.
 */
#include "ads/ui/PrivacyPolicyLink.h"

#include "platform/Services.h"

namespace AD::UI {

std::string PrivacyPolicyLink::AddressProblem(const std::string& address) {
    static constexpr std::string_view kScheme = "https://";
    if (address.starts_with(kScheme) && address.size() > kScheme.size() &&
        address[kScheme.size()] != '/' && address.find_first_of(" \t\r\n") == std::string::npos)
        return {};
    return "privacyPolicyUrl needs the policy's https address with a host (like "
           "https://example.com/privacy), got '" +
           address + "'";
}

void PrivacyPolicyLink::Open() {
    if (const std::string problem = AddressProblem(privacyPolicyUrl); !problem.empty()) {
        Services().log.Error("No privacy policy to open: " + problem);
        return;
    }
    Services().browser.OpenUrl(privacyPolicyUrl);
}

}  // namespace AD::UI
