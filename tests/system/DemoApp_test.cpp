// The demo app of examples/demo on the test platform with the scriptable ad SDKs: the whole road
// of a first run, from the consent page to opening the installed add-on with the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "addon_load/AddonLoader.h"
#include "addon_page/FixedScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "language/NowLanguage.h"
#include "support/FailureRecorder.h"
#include "support/Files.h"
#include "support/SceneDriver.h"
#include "support/TestWorld.h"
#include "ui/pages/UIBasePage.h"
#include "ui/pages/UIPagesController.h"
#include "utils/audio/AudioMuteChanger.h"

using TestSupport::SceneDriver;
using TestSupport::TestWorld;

namespace {

const std::string kDemo = std::string(ADDON_SOURCE_DIR) + "/examples/demo";
const std::string kPage = "Canvas/SafeArea/AddonPage";

class DemoApp : public ::testing::Test {
protected:
    void SetUp() override {
        scene = kit.LoadDirectory(kDemo);
        drive = std::make_unique<SceneDriver>(*scene);
        drive->Frames(30);  // creation, start and the first page's show
    }
    void TearDown() override { EXPECT_EQ(unobserved.failures, std::vector<std::string>{}); }
    Engine::GameObject& At(const std::string& path) { return drive->At(path); }
    template <class T>
    T& Get(const std::string& path) {
        return drive->Get<T>(path);
    }
    // A click, then half a second for what it starts (page animations) to play.
    void Click(const std::string& path) {
        Get<Engine::Button>(path).Click();
        drive->Advance(0.5f);
    }
    std::string TopPage() {
        return Get<UI::UIStates::UIPagesController>("Pages").pageStack.back()->Object().Name();
    }
    // Frames of 1/60 s until the condition holds, at most `seconds` of them.
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        return drive->FramesUntil(condition, static_cast<int>(seconds * 60));
    }

    // Errors of hooks, routines and handlers that reached no caller.
    TestSupport::FailureRecorder unobserved;
    TestWorld kit;
    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<SceneDriver> drive;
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
    drive->Frames(30);

    // The page is filled from the description record: three paragraphs and the versions, three
    // screenshots in the carousel.
    ASSERT_EQ(At(kPage + "/Scroll/Content/Texts").ChildCount(), 4u);
    EXPECT_EQ(At(kPage + "/Scroll/Content/Texts")
                  .Child(0)
                  .GetComponent<Engine::Text>()
                  ->text.rfind("Forty", 0),
              0u);
    EXPECT_EQ(At(kPage + "/Scroll/Content/Gallery/Carousel/Content").ChildCount(), 3u);
    // The carousel's previous control shows only when there is a picture before this one.
    EXPECT_FALSE(At(kPage + "/Scroll/Content/Gallery/Previous").ActiveSelf());
    EXPECT_TRUE(At(kPage + "/Scroll/Content/Gallery/Next").ActiveSelf());
    Click(kPage + "/Scroll/Content/Gallery/Next");
    EXPECT_TRUE(At(kPage + "/Scroll/Content/Gallery/Previous").ActiveSelf());
    EXPECT_EQ(Get<UI::FixedScrollRect>(kPage + "/Scroll/Content/Gallery/Carousel").NowImage(), 1);

    // Install: the interstitial is cooling down, so the gate answers at once and the load starts
    // from the packaged assets.
    Click(kPage + "/Scroll/Content/InstallButton");
    auto download = kit.platform.fakeHttp.Last();
    ASSERT_TRUE(download);
    EXPECT_TRUE(download->Location().ends_with("demo-addon.mcaddon")) << download->Location();
    EXPECT_TRUE(At(kPage + "/Scroll/Content/CancelButton").ActiveSelf());
    EXPECT_FALSE(At(kPage + "/Scroll/Content/InstallButton").ActiveSelf());
    download->SetProgress(0.5f);
    drive->Frames(2);
    EXPECT_FLOAT_EQ(Get<Engine::Image>(kPage + "/Scroll/Content/ProgressBar/Fill").FillAmount(),
                    0.5f);
    EXPECT_EQ(Get<Engine::Text>(kPage + "/Scroll/Content/ProgressBar/Percent").text, "50 %");
    download->Succeed(TestSupport::ReadFile(kDemo + "/assets/demo-addon.mcaddon"));
    drive->Frames(2);
    EXPECT_TRUE(std::filesystem::exists(kit.platform.DataPath("demo-addon.mcaddon")));
    EXPECT_TRUE(At(kPage + "/Scroll/Content/OpenButton").ActiveSelf());
    EXPECT_FALSE(At(kPage + "/Scroll/Content/CancelButton").ActiveSelf());
    EXPECT_TRUE(At(kPage + "/Scroll/Content/InstallButton").ActiveSelf());

    // Open hands the stored file to the game's content opener.
    kit.platform.InstallGame();
    kit.platform.java.ClearCalls();
    Click(kPage + "/Scroll/Content/OpenButton");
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
    drive->Frames(1);
    EXPECT_EQ(Language::NowLanguage::Instance().Language(), Language::LanguageId::Portuguese);
    EXPECT_EQ(Get<Engine::Text>("Canvas/SafeArea/ConsentPage/ContinueButton/Label").text,
              "Continuar");
    Get<Engine::Toggle>("Canvas/SafeArea/SideMenu/Sound/MuteToggle").Click();
    drive->Frames(1);
    EXPECT_TRUE(Utils::AudioMuteChanger::Instance().IsMute());
}
