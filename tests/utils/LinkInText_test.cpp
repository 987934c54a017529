#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>

#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "platform/desktop/XdgOpenBrowser.h"
#include "support/FakePlatform.h"
#include "support/Files.h"
#include "support/SceneDriver.h"
#include "utils/LinkInText.h"
#include "utils/LinkOpener.h"
#include "utils/SaveZoneFitter.h"

using Engine::Vector2;

namespace {

class LinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& o = scene.CreateObject("terms");
        TestSupport::Place(o, {100, 500, 800, 100});
        label = &o.AddComponent<Engine::Text>();
        label->fontSize = 30;
        label->raycastTarget = true;
        label->text = "Read <link=\"https://example.com/terms?a=1&b=2\">terms</link> and "
                      "<link=\"https://example.com/privacy\">privacy</link>.";
        o.AddComponent<Utils::LinkInText>();
        scene.Frame(0);
    }
    void Click(Vector2 at) { drive.TapAt(at, 0); }
    float XOf(const char* prefix) const { return 100 + Engine::TextLayout::PreferredSize(*label, prefix, 0).x; }
    float LineMiddle() const { return 600 - Engine::TextLayout::PreferredSize(*label, "R", 0).y / 2; }

    TestSupport::FakePlatform platform;
    Platform::Services services = platform.Services();
    Engine::Scene scene{&services, {1080, 2340}};
    TestSupport::SceneDriver drive{scene};
    Engine::Text* label = nullptr;
};

}  // namespace

TEST_F(LinksTest, ClickOnALinkOpensItsIdentifierAndPlainTextOpensNothing) {
    Click({XOf("Re"), LineMiddle()});  // plain text
    EXPECT_TRUE(platform.browser.Opened().empty());
    Click({(XOf("Read terms and ") + XOf("Read terms and privacy")) / 2, LineMiddle()});
    Click({(XOf("Read ") + XOf("Read terms")) / 2, LineMiddle()});
    EXPECT_EQ(platform.browser.Opened(),
              (std::vector<std::string>{"https://example.com/privacy", "https://example.com/terms?a=1&b=2"}));
}

TEST_F(LinksTest, OnlyLinksOfTheSchemesTheAppOpensReachTheBrowserAsTheyAre) {
    auto& opener = scene.CreateObject("button").AddComponent<Utils::LinkOpener>();
    const std::vector<std::string> opened = {
        "https://example.com/a?b=1&c=$(x)", "http://example.com", "HTTPS://EXAMPLE.COM/",
        "mailto:author@example.com",         "market://details?id=com.example.addonpage",
    };
    const std::string refused[] = {
        "--help",  "-https://example.com", "not even a url; $(rm -rf ~)", "example.com/page", "file:///etc/passwd",
        "javascript:alert(1)", "intent://x#Intent;end", "https:", "",
    };
    for (const auto& address : opened) opener.OpenLink(address);
    for (const auto& address : refused) opener.OpenLink(address);
    EXPECT_EQ(platform.browser.Opened(), opened);
    EXPECT_EQ(platform.log.Errors().size(), std::size(refused));
    ASSERT_FALSE(platform.log.Errors().empty());
    EXPECT_EQ(platform.log.Errors()[0], "Link not opened: '--help' is no http, https, mailto or market address");
}

TEST_F(LinksTest, ALinkInTextThatIsNoOpenableAddressOpensNothing) {
    label->text = "Read <link=\"--version\">terms</link>.";
    scene.Frame(0);
    Click({(XOf("Read ") + XOf("Read terms")) / 2, LineMiddle()});
    EXPECT_TRUE(platform.browser.Opened().empty());
    ASSERT_EQ(platform.log.Errors().size(), 1u);
    EXPECT_NE(platform.log.Errors()[0].find("--version"), std::string::npos);
}

TEST(XdgOpenBrowser, AddressReachesTheProgramAsOneArgumentWithoutAShell) {
    TestSupport::TempDir dir;
    const std::string script = (dir.Path() / "fake-xdg-open").string();
    const std::string record = (dir.Path() / "args").string();
    TestSupport::WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + record + "'\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    Platform::RecordingLog log;
    Platform::XdgOpenBrowser browser(log, script);
    const std::string url = "https://example.com/a b?x=1&y=$(touch " + (dir.Path() / "pwned").string() + ");'\"`id`";
    const pid_t pid = browser.Launch(url);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_EQ(TestSupport::ReadFile(record), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pwned"));

    // An address that the program would read as an option never reaches it.
    std::filesystem::remove(record);
    EXPECT_THROW((void)browser.Launch("--version"), std::invalid_argument);
    browser.OpenUrl("-https://example.com");  // logged, not thrown
    EXPECT_FALSE(std::filesystem::exists(record));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("-https://example.com"), std::string::npos) << log.Errors()[0];

    Platform::XdgOpenBrowser missing(log, (dir.Path() / "no-such-program").string());
    EXPECT_THROW((void)missing.Launch("https://example.com"), std::runtime_error);
    missing.OpenUrl("https://example.com");  // logged, not thrown
}

TEST(SaveZoneFitter, AnchorsToTheSafeAreaAboveTheBannersHeightInDp) {
    struct Case {
        const char* name;
        Platform::PhoneProfileScreen::Profile profile;
        Vector2 min, max;
    };
    const Case cases[] = {
        // The banner is 50 dp tall: 150 pixels on a 1080 pixel wide phone of 360 dp.
        {"1080 x 2340 with a notch", {1080, 2340, 90, 0, 0, 0}, {0, 150.0f / 2340}, {1, 2250.0f / 2340}},
        {"whole screen safe", {1080, 1920, 0, 0, 0, 0}, {0, 150.0f / 1920}, {1, 1}},
        {"720 pixels at density 2", {720, 1280, 0, 0, 0, 0}, {0, 100.0f / 1280}, {1, 1}},
        {"side insets and a bottom bar", {1000, 2000, 50, 40, 20, 30, 400}, {0.02f, 165.0f / 2000}, {0.97f, 1950.0f / 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::FakePlatform platform;
        platform.screen.SetProfile(c.profile);
        Platform::Services services = platform.Services();
        Engine::Scene scene(&services);
        auto& o = scene.CreateObject("safe");
        o.Transform().sizeDelta = {0, 0};
        o.Transform().anchoredPosition = {0, 0};
        o.AddComponent<Utils::SaveZoneFitter>();
        scene.Create();
        EXPECT_FLOAT_EQ(o.Transform().anchorMin.x, c.min.x);
        EXPECT_FLOAT_EQ(o.Transform().anchorMin.y, c.min.y);
        EXPECT_FLOAT_EQ(o.Transform().anchorMax.x, c.max.x);
        EXPECT_FLOAT_EQ(o.Transform().anchorMax.y, c.max.y);
        EXPECT_EQ(o.Transform().sizeDelta, (Vector2{0, 0}));
    }
}
