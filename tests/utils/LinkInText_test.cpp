/*
 * Clicks on words of a rendered label and passes addresses to the link opener, then compares what
 * reached the browser and the error log. The fixture places one text with two links and works out
 * click positions from measured text widths, so the tests do not depend on fixed glyph sizes.
 * Links in the text and direct OpenLink calls meet the same check: an accepted address arrives
 * unchanged, and a refused one leaves an error.
 */
#include "utils/LinkInText.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/SceneDriver.h"
#include "support/TestPlatform.h"
#include "support/TestWorld.h"
#include "utils/LinkOpener.h"

using Engine::Vector2;

namespace {

class LinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& o = scene.CreateObject("terms");
        // The box starts at x 100 and its top edge lies at 500 + 100 = 600, the two numbers that
        // XOf and LineMiddle build on. Moving the box means changing them as well.
        TestSupport::Place(o, {100, 500, 800, 100});
        label = &o.AddComponent<Engine::Text>();
        label->fontSize = 30;
        label->raycastTarget = true;
        label->text =
            "Read <link=\"https://example.com/terms?a=1&b=2\">terms</link> and "
            "<link=\"https://example.com/privacy\">privacy</link>.";
        o.AddComponent<Utils::LinkInText>();
        scene.Frame(0);
    }
    void Click(Vector2 at) { drive.TapAt(at, 0); }
    // Gives the x at which the text after the prefix begins. The prefix is the visible text
    // without link tags, counted from the start of the line.
    float XOf(const char* prefix) const {
        return 100 + Engine::TextLayout::PreferredSize(*label, prefix, 0).x;
    }
    // Goes down from the top edge by half a line, as y grows upwards here.
    float LineMiddle() const {
        return 600 - Engine::TextLayout::PreferredSize(*label, "R", 0).y / 2;
    }

    TestSupport::TestWorld world;
    TestSupport::TestPlatform& platform = world.platform;
    std::unique_ptr<Engine::Scene> ownScene = world.NewScene({1080, 2340});
    Engine::Scene& scene = *ownScene;
    TestSupport::SceneDriver drive{scene};
    Engine::Text* label = nullptr;
};

}  // namespace

TEST_F(LinksTest, ClickOnALinkOpensItsIdentifierAndPlainTextOpensNothing) {
    Click({XOf("Re"), LineMiddle()});  // plain text
    EXPECT_TRUE(platform.browser.Opened().empty());
    // The mean of the positions before and after a word is its middle. The second link is clicked
    // first, so the expected order shows that each click found its own link.
    Click({(XOf("Read terms and ") + XOf("Read terms and privacy")) / 2, LineMiddle()});
    Click({(XOf("Read ") + XOf("Read terms")) / 2, LineMiddle()});
    EXPECT_EQ(platform.browser.Opened(),
              (std::vector<std::string>{"https://example.com/privacy",
                                        "https://example.com/terms?a=1&b=2"}));
}

TEST_F(LinksTest, AbsoluteAddressesReachTheBrowserAsTheyAreButNoneThatOpensFilesOrRunsCode) {
    auto& opener = scene.CreateObject("button").AddComponent<Utils::LinkOpener>();
    // These must arrive byte for byte and in this order. They fix what a scheme may look like:
    // upper case, digits, dots, plus and minus are accepted, and bytes above ASCII may follow it.
    const std::vector<std::string> opened = {
        "https://example.com/a?b=1&c=$(x)",
        "http://example.com",
        "HTTPS://EXAMPLE.COM/",
        "mailto:author@example.com",
        "market://details?id=" ADDON_APP_ID,
        "tel:+15550100",
        "sms:+15550100",
        "geo:47.6,-122.3",
        "mygame://addons/import?name=Grass%20Blocks",
        "intent://x#Intent;end",
        "com.example.app+v2.beta-1:open",
        "https://example.com/caf\xc3\xa9",
    };
    // Refused are texts without a usable scheme, schemes that lead to files or scripts, a scheme
    // with nothing after it, and spaces or control characters. The entry with a zero byte gives
    // its length, 20 characters plus the zero and the x, because a plain literal would end at the
    // zero and become an ordinary address.
    const std::string refused[] = {
        "--help",
        "-https://example.com",
        "not even a url; $(rm -rf ~)",
        "example.com/page",
        "/etc/passwd",
        "file:///etc/passwd",
        "FILE:///etc/passwd",
        "content://com.example.provider/files/secret",
        "jar:file:///tmp/a.jar!/index.html",
        "view-source:file:///etc/passwd",
        "filesystem:https://example.com/temporary/a",
        "blob:https://example.com/550e8400",
        "data:text/html,<script>alert(1)</script>",
        "javascript:alert(1)",
        "JavaScript:alert(1)",
        "vbscript:msgbox(1)",
        "https:",
        ":https//example.com",
        "1http://example.com",
        "ht_tp://example.com",
        "ht tp://example.com",
        "https://example.com/a b",
        "https://example.com/\tx",
        "https://example.com/\nx",
        "https://example.com/\x7f",
        std::string("https://example.com/\0x", 22),
        "",
    };
    for (const auto& address : opened) opener.OpenLink(address);
    for (const auto& address : refused) opener.OpenLink(address);
    EXPECT_EQ(platform.browser.Opened(), opened);
    // One error for each refused address also means that the accepted ones logged nothing, which
    // is why the first error belongs to the first refused entry.
    EXPECT_EQ(platform.log.Errors().size(), std::size(refused));
    ASSERT_FALSE(platform.log.Errors().empty());
    EXPECT_EQ(platform.log.Errors()[0], "Link not opened: '--help' is no address the app opens");
}

TEST_F(LinksTest, ALinkInTextThatIsNoOpenableAddressOpensNothing) {
    label->text = "Read <link=\"--version\">terms</link>.";
    // The new text needs a frame before the click, so that the click meets the changed link.
    scene.Frame(0);
    Click({(XOf("Read ") + XOf("Read terms")) / 2, LineMiddle()});
    EXPECT_TRUE(platform.browser.Opened().empty());
    ASSERT_EQ(platform.log.Errors().size(), 1u);
    EXPECT_NE(platform.log.Errors()[0].find("--version"), std::string::npos);
}
