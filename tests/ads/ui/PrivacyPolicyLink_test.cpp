// The privacy policy opens in the browser when its address is a web address, and a scene that set
// none (or something else) logs the fault and opens nothing.
#include "ads/ui/PrivacyPolicyLink.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "support/FakePlatform.h"

namespace {

TEST(PrivacyPolicyLink, OpensOnlyAWebAddress) {
    struct Case {
        std::string address;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"http://127.0.0.1:8000/privacy.html", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:///privacy", false},
        {"https://example.com/privacy policy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        TestSupport::FakePlatform platform;
        Platform::Services services = platform.Services();
        Engine::Scene scene(&services);
        auto& link = scene.CreateObject("Privacy").AddComponent<AD::UI::PrivacyPolicyLink>();
        link.privacyPolicyUrl = c.address;
        scene.Frame(0);
        link.Open();
        EXPECT_EQ(platform.browser.Opened(),
                  c.opens ? std::vector<std::string>{c.address} : std::vector<std::string>{});
        EXPECT_EQ(platform.log.Errors().size(), c.opens ? 0u : 1u);
    }
}

}  // namespace
