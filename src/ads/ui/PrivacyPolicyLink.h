#pragma once
// The app's privacy policy: its address (scene data, one place for every control that shows it:
// the consent page, the side menu) and Open, which shows it in the system browser. Only a web
// address (http or https with a host) is opened; anything else is logged as an error and opens
// nothing, so a scene with no policy set shows the fault instead of a blank browser.
#include <string>

#include "engine/Component.h"

namespace AD::UI {

class PrivacyPolicyLink : public Engine::ComponentOf<PrivacyPolicyLink> {
public:
    // Scene data.
    std::string privacyPolicyUrl;

    void Open();
    // Whether an address is one that Open opens.
    static bool IsWebAddress(const std::string& address);
};

}  // namespace AD::UI
