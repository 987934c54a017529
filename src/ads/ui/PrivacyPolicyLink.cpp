/*
 * Opens the privacy policy in the browser after checking the form of its address.
 */
#include "ads/ui/PrivacyPolicyLink.h"

#include "platform/Services.h"

namespace AD::UI {

bool PrivacyPolicyLink::IsWebAddress(const std::string& address) {
    for (const std::string scheme : {"https://", "http://"}) {
        if (address.starts_with(scheme) && address.size() > scheme.size() &&
            address[scheme.size()] != '/' && address.find_first_of(" \t\r\n") == std::string::npos)
            return true;
    }
    return false;
}

void PrivacyPolicyLink::Open() {
    if (!IsWebAddress(privacyPolicyUrl)) {
        Services().log.Error("No privacy policy to open: '" + privacyPolicyUrl +
                             "' is no http or https address");
        return;
    }
    Services().browser.OpenUrl(privacyPolicyUrl);
}

}  // namespace AD::UI
