// Every link of the demo opens when tapped: a script plays the demo as a user would (the consent
// page's privacy policy, the description's links, the side menu's guide and policy), and what the
// browser was asked to open must be every address the demo's files name, no more, no fewer. A link
// added to the demo without a way to tap it, or one whose text takes no tap, fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "base/SuppressRestrictFalsePositive.h"
#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/Regex.h"
#include "support/TempDir.h"

using namespace TestSupport;

namespace {

// A value of the scene's `values` table, as `${name}` stands for it.
std::string Resolve(const std::string& address, const std::string& sceneText) {
    const std::regex reference(R"re(^\$\{(\w+)\}$)re");
    std::smatch name;
    if (!std::regex_match(address, name, reference)) return address;
    std::smatch value;
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
    const std::regex entry("\"" + name[1].str() + R"re("\s*:\s*"([^"]+)")re");
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_END
    return std::regex_search(sceneText, value, entry) ? value[1].str() : address;
}

// The addresses in the demo's scene files (the scene and its strings files): link markup in
// texts, addresses handed to the link opener, and the privacy policy's address.
std::set<std::string> AddressesInTheDemo() {
    const std::string sceneText =
        ReadFile(std::string(ADDON_SOURCE_DIR) + "/examples/demo/scene.json");
    std::set<std::string> found;
    const std::regex patterns[] = {
        std::regex(R"re(<link=\\"([^"\\]+)\\")re"),
        std::regex(R"re("call"\s*:\s*"LinkOpener\.OpenLink"\s*,\s*"argument"\s*:\s*"([^"]+)")re"),
        std::regex(R"re("privacyPolicyUrl"\s*:\s*"([^"]+)")re"),
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::string(ADDON_SOURCE_DIR) + "/examples/demo")) {
        if (entry.path().extension() != ".json") continue;
        const std::string text = ReadFile(entry.path().string());
        for (const std::regex& pattern : patterns) {
            for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
                 it != std::sregex_iterator(); ++it) {
                found.insert(Resolve((*it)[1].str(), sceneText));
            }
        }
    }
    return found;
}

// The addresses the browser was asked to open, in order.
std::vector<std::string> Opened(const std::string& log) {
    std::vector<std::string> opened;
    const std::regex line(R"(Opening link: (\S+))");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator();
         ++it) {
        opened.push_back((*it)[1].str());
    }
    return opened;
}

}  // namespace

TEST(DemoLinks, EveryLinkOfTheDemoOpensWhenTapped) {
    const std::set<std::string> expected = AddressesInTheDemo();
    ASSERT_GE(expected.size(), 2u) << "the demo names its install guide and privacy policy";

    TempDir dir;
    const auto path = [&](const std::string& name) { return (dir.Path() / name).string(); };
    WriteFile(path("links.script"), R"(# every link of the demo, tapped
wait 1
tap Canvas/SafeArea/ConsentPage/PolicyButton
tap Canvas/SafeArea/ConsentPage/ContinueButton
wait 9
tap-link Canvas/SafeArea/AddonPage 0
tap Canvas/SafeArea/AddonPage/Header/MenuButton
wait 1
tap Canvas/SafeArea/SideMenu/GuideButton
tap Canvas/SafeArea/SideMenu/PolicyButton
quit
)");
    const AppProcess::Exit run = RunAppToEnd(
        {std::string(ADDON_SOURCE_DIR) + "/examples/demo", "--script", path("links.script"),
         "--data-dir", path("data"), "--device-root", path("device"), "--opener", "true",
         "--browser", "true", "--ad-load-delay", "0.2", "--ad-auto-close", "0.4", "--no-progress"},
        dir.Path());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> opened = Opened(run.out + run.err);
    EXPECT_EQ(opened.size(), 4u) << "each of the four taps opens its link\n" << run.out << run.err;
    EXPECT_EQ(std::set<std::string>(opened.begin(), opened.end()), expected) << run.out << run.err;
}
