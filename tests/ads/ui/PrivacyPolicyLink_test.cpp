// The privacy policy opens in the browser when its address is a web address, and a scene that set
// none (or something else) logs the fault and opens nothing.
#include "ads/ui/PrivacyPolicyLink.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "scene/SceneLoadError.h"
#include "scene/SceneLoader.h"
#include "support/TestPlatform.h"
#include "support/TestWorld.h"
#include "system/AllTypes.h"

namespace {

// Runs each address through a component in a scene of its own, so browser calls and log lines
// cannot carry over from one case to the next.
TEST(PrivacyPolicyLink, OpensOnlyAnHttpsAddress) {
    struct Case {
        std::string address;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true}, {"https://127.0.0.1:8000/privacy.html", true},
        {"http://example.com/privacy", false}, {"", false},
        {"file:///etc/passwd", false},         {"javascript:alert(1)", false},
        {"https:///privacy", false},           {"https://example.com/privacy policy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        TestSupport::TestWorld world;
        TestSupport::TestPlatform& platform = world.platform;
        const auto ownScene = world.NewScene();
        Engine::Scene& scene = *ownScene;
        auto& link = scene.CreateObject("Privacy").AddComponent<AD::UI::PrivacyPolicyLink>();
        // Set directly on the component, which goes round the scene loader's own check of the
        // field. Open therefore has to judge the address itself.
        link.privacyPolicyUrl = c.address;
        scene.Frame(0);
        link.Open();
        // An accepted address must reach the browser unchanged; a refused one must leave the list
        // empty and one error in the log.
        EXPECT_EQ(platform.browser.Opened(),
                  c.opens ? std::vector<std::string>{c.address} : std::vector<std::string>{});
        EXPECT_EQ(platform.log.Errors().size(), c.opens ? 0u : 1u);
    }
}

TEST(PrivacyPolicyLink, AnAddressItWouldNotOpenIsAProblemOfTheScene) {
    // Loads a small scene holding the address and returns the problems carried by the exception,
    // or an empty list when it loads. The address is pasted into the JSON as it is, so it must
    // contain no quote or backslash.
    const auto problems = [](const std::string& address) {
        try {
            SceneFile::SceneLoader(SceneFile::BuiltInTypes())
                .LoadText(R"({"objects": [{"name": "Links", "components": [
                    {"type": "PrivacyPolicyLink", "privacyPolicyUrl": ")" +
                              address + R"("}]}]})",
                          "test.json", "", nullptr);
        } catch (const SceneFile::SceneLoadError& e) {
            return e.Problems();
        }
        return std::vector<SceneFile::SceneProblem>{};
    };
    EXPECT_TRUE(problems("https://example.com/privacy").empty());
    for (const std::string& address :
         std::vector<std::string>{"http://example.com/privacy", "", "example.com/privacy"}) {
        SCOPED_TRACE(address);
        const auto found = problems(address);
        // Exactly one problem per address, so the same fault is not reported twice.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].field, "PrivacyPolicyLink.privacyPolicyUrl");
        // The reason quotes the refused address; for the empty one it ends in ''.
        EXPECT_EQ(found[0].reason,
                  "privacyPolicyUrl needs the policy's https address with a host (like "
                  "https://example.com/privacy), got '" +
                      address + "'");
    }
}

}  // namespace
