// The demo app of examples/demo on the test platform with the scriptable ad SDKs: the whole road
// of a first run, from the consent page to opening the installed add-on with the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "addon_load/AddonLoader.h"
#include "addon_page/FixedScrollRect.h"
#include "engine/UnobservedFailures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "language/NowLanguage.h"
#include "scene/registry/RegistryKit.h"
#include "support/Files.h"
#include "ui/pages/UIBasePage.h"
#include "ui/pages/UIPagesController.h"
#include "utils/audio/AudioMuteChanger.h"

using namespace RegistryTests;

namespace {

const std::string kDemo = std::string(ADDON_SOURCE_DIR) + "/examples/demo";
const std::string kPage = "Canvas/SafeArea/AddonPage";

class DemoApp : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::UnobservedFailures::SetHandler([this](std::exception_ptr e,
                                                      std::string_view where) {
            failures.push_back(std::string(where) + ": " + Engine::UnobservedFailures::Describe(e));
        });
        scene = kit.LoadDirectory(kDemo);
        kit.Run(*scene, 30);  // creation, start and the first page's show
    }
    void TearDown() override {
        Engine::UnobservedFailures::SetHandler({});
        EXPECT_EQ(failures, std::vector<std::string>{});
    }
    Engine::GameObject& At(const std::string& path) {
        Engine::GameObject* o = scene->Find(path);
        if (!o) throw std::logic_error("no object " + path);
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) {
        return At(path).RequireComponent<T>(typeid(T).name());
    }
    // A click, then half a second for what it starts (page animations) to play.
    void Click(const std::string& path) {
        Get<Engine::Button>(path).Click();
        kit.Run(*scene, 30);
    }
    std::string TopPage() {
        return Get<UI::UIStates::UIPagesController>("Pages").pageStack.back()->Object().Name();
    }
    // Frames of 1/60 s until the condition holds, at most `seconds` of them.
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !condition(); ++i) kit.Run(*scene, 1);
        return condition();
    }

    std::vector<std::string>
        failures;  // errors of hooks, routines and handlers that reached no caller
    RegistryKit kit;
    std::unique_ptr<Engine::Scene> scene;
};

}  // namespace

TEST_F(DemoApp, FirstRunFromConsentToOpeningTheAddon) {
    // The consent question is pending: the consent page is on top, the pages beneath stay hidden.
    EXPECT_EQ(TopPage(), "ConsentPage");
    EXPECT_TRUE(At("Canvas/SafeArea/ConsentPage").ActiveSelf());
    EXPECT_FALSE(At(kPage).ActiveSelf());

    // The toggles start off (no choice made); the user switches both on. Continue stores both
    // choices and shows the loading screen, which starts the ads: the keys request fails, so AdMob
    // starts on the scene's built-in keys.
    EXPECT_FALSE(Get<Engine::Toggle>("Canvas/SafeArea/ConsentPage/AdmobToggle").IsOn());
    EXPECT_FALSE(Get<Engine::Toggle>("Canvas/SafeArea/ConsentPage/UnityAdsToggle").IsOn());
    Get<Engine::Toggle>("Canvas/SafeArea/ConsentPage/AdmobToggle").Click();
    Get<Engine::Toggle>("Canvas/SafeArea/ConsentPage/UnityAdsToggle").Click();
    Click("Canvas/SafeArea/ConsentPage/ContinueButton");
    EXPECT_EQ(kit.platform.settings.GetString("IsAdmobNpa"), "0");
    EXPECT_EQ(kit.platform.settings.GetString("IsUnityAdsConsent"), "true");
    EXPECT_EQ(TopPage(), "LoadingScreen");
    ASSERT_TRUE(kit.platform.fakeHttp.Last());
    kit.platform.fakeHttp.Last()->Fail(Platform::HttpResult::ConnectionError, "offline");
    ASSERT_TRUE(RunUntil([&] { return !kit.admob.Interstitials().empty(); }, 1));
    EXPECT_EQ(kit.admob.Interstitials()[0]->unitId, "test-interstitial");
    kit.admob.CompleteInitialization();
    kit.admob.Interstitials()[0]->CompleteLoad();

    // The screen leaves at its next check and shows the loaded interstitial first.
    ASSERT_TRUE(RunUntil([&] { return kit.admob.Interstitials()[0]->ShowCount() == 1; }, 2));
    kit.admob.Interstitials()[0]->Close();
    ASSERT_TRUE(RunUntil([&] { return TopPage() == "AddonPage"; }, 1));
    kit.Run(*scene, 30);

    // The page is filled from the description record: three paragraphs and the versions, three
    // screenshots in the carousel.
    ASSERT_EQ(At(kPage + "/Texts").ChildCount(), 4u);
    EXPECT_EQ(At(kPage + "/Texts").Child(0).GetComponent<Engine::Text>()->text.rfind("Forty", 0),
              0u);
    EXPECT_EQ(At(kPage + "/Carousel/Content").ChildCount(), 3u);
    Click(kPage + "/Next");
    EXPECT_EQ(Get<UI::FixedScrollRect>(kPage + "/Carousel").NowImage(), 1);

    // Install: the interstitial is cooling down, so the gate answers at once and the load starts
    // from the packaged assets.
    Click(kPage + "/InstallButton");
    auto download = kit.platform.fakeHttp.Last();
    ASSERT_TRUE(download);
    EXPECT_TRUE(download->Location().ends_with("demo-addon.mcaddon")) << download->Location();
    EXPECT_TRUE(At(kPage + "/CancelButton").ActiveSelf());
    EXPECT_FALSE(At(kPage + "/InstallButton").ActiveSelf());
    download->SetProgress(0.5f);
    kit.Run(*scene, 2);
    EXPECT_FLOAT_EQ(Get<Engine::Image>(kPage + "/ProgressBar/Fill").FillAmount(), 0.5f);
    EXPECT_EQ(Get<Engine::Text>(kPage + "/ProgressBar/Percent").text, "50 %");
    download->Succeed(TestSupport::ReadFile(kDemo + "/assets/demo-addon.mcaddon"));
    kit.Run(*scene, 2);
    EXPECT_TRUE(std::filesystem::exists(kit.platform.DataPath("demo-addon.mcaddon")));
    EXPECT_TRUE(At(kPage + "/OpenButton").ActiveSelf());
    EXPECT_FALSE(At(kPage + "/CancelButton").ActiveSelf());
    EXPECT_TRUE(At(kPage + "/InstallButton").ActiveSelf());

    // Open hands the stored file to the game's content opener.
    kit.platform.InstallGame();
    kit.platform.java.ClearCalls();
    Click(kPage + "/OpenButton");
    bool opened = false;
    for (const auto& call : kit.platform.java.Calls()) {
        for (const auto& argument : call.args)
            opened |= argument.find("demo-addon.mcaddon") != std::string::npos;
    }
    EXPECT_TRUE(opened);
}

TEST_F(DemoApp, SideMenuSwitchesLanguageAndSound) {
    Click("Canvas/SafeArea/ConsentPage/ContinueButton");
    Click(kPage + "/Header/MenuButton");
    Get<Engine::Dropdown>("Canvas/SafeArea/SideMenu/Language/Dropdown").Select(1);
    kit.Run(*scene, 1);
    EXPECT_EQ(Language::NowLanguage::Instance().Language(), Language::LanguageId::Portuguese);
    EXPECT_EQ(Get<Engine::Text>("Canvas/SafeArea/ConsentPage/ContinueButton/Label").text,
              "Continuar");
    Get<Engine::Toggle>("Canvas/SafeArea/SideMenu/Sound/MuteToggle").Click();
    kit.Run(*scene, 1);
    EXPECT_TRUE(Utils::AudioMuteChanger::Instance().IsMute());
}
