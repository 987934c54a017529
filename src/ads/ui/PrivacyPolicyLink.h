#pragma once
// The app's privacy policy: its address (scene data, one place for every control that shows it:
// the consent page, the side menu) and Open, which shows it in the system browser. Only an https
// address with a host is opened (the stores ask for a policy served over https); anything else
// is logged as an error and opens nothing, so a scene with no policy set shows the fault instead
// of a blank browser. The scene loader refuses such an address first (AddressProblem).
#include <string>

#include "engine/Component.h"

namespace AD::UI {

class PrivacyPolicyLink : public Engine::ComponentOf<PrivacyPolicyLink> {
public:
    // Scene data.
    std::string privacyPolicyUrl;

    void Open();
    // Why Open would not open `address` ("" when it would).
    static std::string AddressProblem(const std::string& address);
};

}  // namespace AD::UI
