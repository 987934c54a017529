#include "ui/pages/FakeLoadingScreen.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/SceneDriver.h"
#include "ui/PageTestKit.h"

using namespace PageTestKit;
using UI::UIStates::FakeLoadingScripts::FakeLoadingScreen;
using UI::UIStates::FakeLoadingScripts::PercentTextController;

class FakeLoadingScreenTest : public PagesTest {
protected:
    // Stack: home, loading, consent. Frames of 0.5 s unless a test says otherwise.
    void Build(bool withLabel = true) {
        home = &MakeSimplePage(scene, "home", 0.5f, &rec);
        loading = &MakeSimplePage<FakeLoadingScreen>(scene, "loading", 0.5f, &rec);
        consent = &MakeSimplePage(scene, "consent", 0.5f, &rec);
        auto& bar = scene.CreateObject("bar", &loading->Object());
        loading->loadingBar = &bar.AddComponent<Engine::Image>();
        loading->loadingBar->SetFillAmount(0);
        if (withLabel) {
            label = &scene.CreateObject("label", &loading->Object()).AddComponent<Engine::Text>();
            loading->percentText = label;
        }
        loading->adsController = &ads;
        loading->animationChangeCurve = Engine::AnimationCurve::Linear();
        pages = &scene.CreateObject("pages").AddComponent<UIPagesController>();
        pages->adsController = &ads;
        pages->pageStack = {home, loading, consent};
        for (UIBasePage* p : std::initializer_list<UIBasePage*>{home, loading, consent})
            p->UIPagesController = pages;
    }
    float Fill() const { return loading->loadingBar->FillAmount(); }
    float Rotation() const { return loading->loadingBar->Object().Transform().rotationZ; }
    // Runs frames of the given length until the scaled time reaches t.
    void RunUntil(double t, float step = 0.5f) {
        while (scene.GetTime().Now() < t - 1e-6) scene.Frame(step);
    }

    std::vector<std::string> ScreenLines() const {
        std::vector<std::string> out;
        for (const auto& line : platform.log.Lines()) {
            if (line.rfind("FakeLoadingScreen: ", 0) == 0) out.push_back(line);
        }
        return out;
    }

    FakeLoadingScreen* loading = nullptr;
    UIBasePage* consent = nullptr;
    Engine::Text* label = nullptr;
};

TEST_F(FakeLoadingScreenTest,
       WithoutAnInterstitialTheBarStepsEverySecondAndTheScreenIsLeftAtSeven) {
    Build();
    scene.Frame(0);  // start: consent dropped, the loading screen shown and checked at 0
    EXPECT_EQ(ads.startLoadingCalls, 1);
    RunUntil(0.5);
    EXPECT_NEAR(Fill(), 0.5f / 7, 1e-5f);
    EXPECT_NEAR(Rotation(), 0.5f * 180 / 7, 1e-3f);
    for (int k = 1; k <= 6; ++k) {
        RunUntil(k);
        EXPECT_NEAR(Fill(), k / 7.0f, 1e-5f) << k;
    }
    RunUntil(6.5);
    EXPECT_EQ(pages->pageStack.size(), 2u);
    // The label follows in the next frame hook: frame hooks run before the tweens of a frame.
    const std::string expected = std::to_string(static_cast<int>(Fill() * 100)) + " %";
    scene.Frame(0);
    EXPECT_EQ(label->text, expected);
    RunUntil(7);
    EXPECT_NEAR(Fill(), 1, 1e-6f);  // sent to full at 6, full at 7
    EXPECT_NEAR(Rotation(), 180, 1e-3f);
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
    EXPECT_EQ(ads.showInterCalls, 1);
    scene.Frame(0);
    EXPECT_EQ(label->text, "100 %");
}

TEST_F(FakeLoadingScreenTest,
       AnInterstitialLoadedByAChecksLeavesThenAndTheBarGoesFullWhenThePopCompletes) {
    Build();
    ads.holdInterstitials = true;
    scene.Frame(0);
    RunUntil(2.5);
    ads.interLoaded = true;
    RunUntil(3);
    ASSERT_EQ(ads.shownAds.size(), 1u);  // the pop waits for the ad
    scene.GetTime().SetTimeScale(0);     // as the ad adapters do while the ad is on screen
    const float beforeAd = Fill();
    SceneDriver(scene).Frames(10, 0.5f);
    EXPECT_FLOAT_EQ(Fill(), beforeAd);  // tweens stand still
    EXPECT_EQ(ads.shownAds.size(), 1u);
    EXPECT_EQ(pages->pageStack.size(), 2u);
    scene.GetTime().SetTimeScale(1);
    rec.Clear();
    ads.CloseAd();
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
    EXPECT_EQ(rec.Events(), (Events{"loading.hideStart", "home.showStart"}));
    RunUntil(3.5);
    EXPECT_GT(Fill(), 3 / 7.0f);
    RunUntil(4.5);
    EXPECT_FLOAT_EQ(Fill(), 1);
}

TEST_F(FakeLoadingScreenTest, PushedByShowPageItResetsTheBarButStartsNeitherAdsNorTheWait) {
    Build();
    ads.needConsent = true;  // consent stays on top: the loading screen is not shown at start
    scene.Frame(0);
    scene.Frame(0.5f);
    EXPECT_EQ(ads.startLoadingCalls, 0);
    pages->HideLastState();  // consent popped: its simple-page pop shows the loading screen
    EXPECT_EQ(ads.startLoadingCalls, 1);
    RunUntil(8);
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));

    loading->loadingBar->SetFillAmount(0.5f);
    loading->Show();  // a push by ShowPage
    RunUntil(20);
    EXPECT_EQ(ads.startLoadingCalls, 1);
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home, loading}));
    EXPECT_FLOAT_EQ(Fill(), 0);
}

TEST_F(FakeLoadingScreenTest, ADelayThatDoesNotDivideTheTimeoutOvershootsAtTheLastStep) {
    Build(false);  // no label: the bar still moves
    loading->waitingTimeout = 2.5f;
    scene.Frame(0);
    RunUntil(2);  // checks at 0, 1, 2 sent 0.4, 0.8, 1.2
    RunUntil(2.75, 0.25f);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_NEAR(Rotation(), 198, 1e-3f);  // on its way from 144 to 216
    EXPECT_EQ(pages->pageStack.size(), 2u);
    RunUntil(3);  // secondPassed 3 >= 2.5: left at this check
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
}

TEST_F(FakeLoadingScreenTest, ARefusedPopIsLoggedAndTriedAgainUntilTheScreenLeaves) {
    Build();
    scene.Frame(0);
    // home is animating (someone plays it) when the check at 1 s pops: the pop is refused.
    RunUntil(0.5);
    home->Object().GetComponent<UI::Animations::BasePageAnimator>()->Hide();
    ads.interLoaded = true;
    scene.Frame(0.5f);
    EXPECT_EQ(pages->pageStack.size(), 2u);
    ASSERT_EQ(ScreenLines().size(), 1u);
    EXPECT_NE(ScreenLines()[0].find("refused"), std::string::npos) << ScreenLines()[0];
    scene.Frame(0.25f);  // home's hide has ended: the next try is taken
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
    EXPECT_EQ(ads.showInterCalls, 1);
    RunUntil(10);
    EXPECT_EQ(ScreenLines().size(), 1u);  // one line for the whole refusal
    EXPECT_EQ(ads.showInterCalls, 1);
}

TEST_F(FakeLoadingScreenTest, RetriesStopWhenAPageIsPushedOverTheScreen) {
    Build();
    auto& box = MakeOverlayPage(scene, "box", 0.5f);
    box.UIPagesController = pages;
    scene.Frame(0);
    RunUntil(0.5);
    home->Object().GetComponent<UI::Animations::BasePageAnimator>()->Hide();
    ads.interLoaded = true;
    scene.Frame(0.5f);  // refused at 1 s
    ASSERT_EQ(ScreenLines().size(), 1u);
    box.Show();
    RunUntil(10);
    EXPECT_EQ(pages->pageStack,
              (std::vector<UIBasePage*>{home, loading, &box}));  // the box is not popped
    EXPECT_EQ(ads.showInterCalls, 0);
}

TEST(PercentTextController, WritesTheTruncatedPercentOnlyWhenItChanges) {
    TestSupport::TestWorld world;
    const auto scene = world.NewScene();
    auto& text = scene->CreateObject("label").AddComponent<Engine::Text>();
    PercentTextController controller(text);
    controller.SetPercentsToText(static_cast<int>(0.426f * 100));
    EXPECT_EQ(text.text, "42 %");
    text.text = "untouched";
    controller.SetPercentsToText(42);
    EXPECT_EQ(text.text, "untouched");
    controller.SetPercentsToText(0);
    EXPECT_EQ(text.text, "0 %");
    PercentTextController fresh(text);
    text.text = "";
    fresh.SetPercentsToText(-0);  // the first call always writes
    EXPECT_EQ(text.text, "0 %");
}
