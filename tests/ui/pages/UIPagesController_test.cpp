#include "ui/pages/UIPagesController.h"

#include <gtest/gtest.h>

#include "ui/PageTestKit.h"

using namespace PageTestKit;
using UI::UIStates::UIOverlayPage;
using UI::UIStates::UISimplePage;

namespace {

// A simple page that also records when it enters and leaves the stack.
struct TracedPage : Engine::ComponentOf<TracedPage, UISimplePage> {
    explicit TracedPage(EventRecorder* r) : rec(r) {}
    EventRecorder* rec;
    void OnPageStackEnter() override { rec->Record(Object().Name() + ".enter"); }
    void OnPageStackExit() override { rec->Record(Object().Name() + ".exit"); }
};

}  // namespace

class PageStackTest : public PagesTest {
protected:
    // Stack of the scene: bottom "home", then "consent" (simple pages, 1 s slides).
    void Build(bool consentNeeded) {
        ads.needConsent = consentNeeded;
        home = &MakeSimplePage<TracedPage>(scene, "home", 1, &rec, &rec);
        consent = &MakeSimplePage<TracedPage>(scene, "consent", 1, &rec, &rec);
        settings = &MakeSimplePage<TracedPage>(scene, "settings", 1, &rec, &rec);
        overlay = &MakeOverlayPage(scene, "overlay", 1, &rec);
        auto& o = scene.CreateObject("pages");
        pages = &o.AddComponent<UIPagesController>();
        pages->adsController = &ads;
        pages->pageStack = {home, consent};
        for (UIBasePage* p : std::initializer_list<UIBasePage*>{home, consent, settings, overlay}) {
            p->UIPagesController = pages;
        }
        scene.Frame(0);  // creation, then the controller's start
    }
    void Back() { SceneDriver(scene).Back(0); }
    std::vector<UIBasePage*> Stack() const { return pages->pageStack; }
    bool Active(UIBasePage* p) const { return p->Object().ActiveSelf(); }

    UIBasePage* consent = nullptr;
    UIBasePage* settings = nullptr;
    UIBasePage* overlay = nullptr;
};

TEST_F(PageStackTest, StartDropsTheConsentPageWhenNotNeededAndShowsOnlyTheTopPage) {
    Build(false);
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home}));
    EXPECT_EQ(rec.Events(), (Events{"home.showStart"}));  // no enter, no other page touched
}

TEST_F(PageStackTest, StartWithConsentNeededShowsTheConsentPageAndLeavesThePageUnderAlone) {
    Build(true);
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home, consent}));
    EXPECT_EQ(rec.Events(), (Events{"consent.showStart"}));
    EXPECT_FALSE(Active(home));
}

TEST_F(PageStackTest, PushAndPopOfSimplePagesSwapThemAndRunEnterAndExitAfterwards) {
    Build(false);
    Settle();
    rec.Clear();
    settings->Show();
    EXPECT_EQ(rec.Events(), (Events{"home.hideStart", "settings.showStart", "settings.enter"}));
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home, settings}));
    Settle();
    EXPECT_FALSE(Active(home));
    rec.Clear();
    ads.interLoaded = false;
    pages->HideLastState();  // showInterAdOnHide, no ad available: popped at once
    EXPECT_EQ(ads.showInterCalls, 1);
    EXPECT_EQ(rec.Events(), (Events{"settings.hideStart", "home.showStart", "settings.exit"}));
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home}));
}

TEST_F(PageStackTest, TheAnimationGuardRefusesPushesAndPopsSilently) {
    Build(false);
    // home is still showing: a push over it is refused.
    settings->Show();
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home}));
    Settle();
    // Pushing the page on top is refused.
    rec.Clear();
    pages->ShowPage(home);
    EXPECT_TRUE(rec.Events().empty());
    // While settings slides in, neither a pop nor another push goes through.
    settings->Show();
    rec.Clear();
    pages->HideLastState();
    consent->Show();
    EXPECT_TRUE(rec.Events().empty());
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home, settings}));
    EXPECT_EQ(ads.showInterCalls, 0);
    // Over an overlay the push goes through whatever the overlay is doing, and an overlay can be
    // pushed over a still-animating overlay.
    Settle();
    overlay->Show();
    consent->Show();
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home, settings, overlay, consent}));
}

TEST_F(PageStackTest, OverlayLeavesThePageUnderItAloneAndPopIsRefusedWhileThatPageAnimates) {
    Build(false);
    Settle();
    rec.Clear();
    overlay->Show();
    EXPECT_EQ(rec.Events(), (Events{"overlay.showStart"}));
    EXPECT_TRUE(Active(home));
    Settle();
    rec.Clear();
    pages->HideLastState();
    EXPECT_EQ(rec.Events(), (Events{"overlay.hideStart"}));  // no replay of home's show
    Settle();
    EXPECT_TRUE(Active(home));
    EXPECT_FALSE(Active(overlay));

    // Popping an overlay whose simple page beneath is still animating is refused.
    home->Object().GetComponent<UI::Animations::BasePageAnimator>()->Show();  // home animates again
    pages->pageStack.push_back(overlay);
    rec.Clear();
    pages->HideLastState();
    EXPECT_TRUE(rec.Events().empty());
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home, overlay}));
}

TEST_F(PageStackTest, SimplePagePushedOverAnOverlayHidesItAndItShowsAgainOnThePop) {
    Build(false);
    Settle();
    overlay->Show();
    Settle();
    rec.Clear();
    settings->Show();
    EXPECT_EQ(rec.Events(), (Events{"overlay.hideStart", "settings.showStart", "settings.enter"}));
    Settle();
    EXPECT_FALSE(Active(overlay));
    EXPECT_TRUE(Active(home));  // the overlay's simple page beneath was not touched
    rec.Clear();
    pages->HideLastState();
    EXPECT_EQ(rec.Events(), (Events{"settings.hideStart", "overlay.showStart", "settings.exit"}));
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home, overlay}));
}

TEST_F(PageStackTest, PopWithAnInterstitialWaitsForTheAdAndACompletionRunsOnce) {
    Build(false);
    Settle();
    settings->Show();
    Settle();
    ads.holdInterstitials = true;
    rec.Clear();
    AD::AdsResultAction handler;
    pages->HideLastState();
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home, settings}));  // still on the stack
    EXPECT_TRUE(rec.Events().empty());
    handler = ads.shownAds.front();
    ads.CloseAd(AD::AdsResult::Error);  // whatever the result, the pop completes
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home}));
    EXPECT_EQ(rec.Events(), (Events{"settings.hideStart", "home.showStart", "settings.exit"}));
    handler(AD::AdsResult::Watched);  // a second call of the same handler changes nothing
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home}));

    // Without showInterAdOnHide no ad is asked for.
    Settle();
    settings->showInterAdOnHide = false;
    settings->Show();
    Settle();
    pages->HideLastState();
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home}));
    EXPECT_EQ(ads.showInterCalls, 1);
}

TEST_F(PageStackTest, ACompletionThatFindsTheStackChangedDoesNothing) {
    Build(false);
    Settle();
    settings->Show();
    Settle();
    ads.holdInterstitials = true;
    pages->HideLastState();
    pages->HideLastState();  // a second pop of the same page while the ad is on screen
    ads.holdInterstitials = false;
    ads.CloseAd();
    Settle();
    overlay->Show();  // the stack is now home, overlay
    rec.Clear();
    ads.CloseAd();  // the stale pop: settings is no longer at its place
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home, overlay}));
    EXPECT_TRUE(rec.Events().empty());
}

TEST_F(PageStackTest, BackKeyPopsOnlyWithTwoPagesAnEscapablePageAndTimeRunning) {
    struct Case {
        const char* name;
        bool pushSettings;
        bool hideByEscape;
        float timeScale;
        std::size_t expectedSize;
    } cases[] = {
        {"pops", true, true, 1, 1},
        {"bottom page alone", false, true, 1, 1},
        {"not escapable", true, false, 1, 2},
        {"time stopped", true, true, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(nullptr);
        EventRecorder r;
        AdsDouble a;
        auto& bottom = MakeSimplePage(s, "bottom", 1, &r);
        auto& top = MakeSimplePage(s, "top", 1, &r);
        top.hideByEscape = c.hideByEscape;
        auto& controller = s.CreateObject("pages").AddComponent<UIPagesController>();
        controller.adsController = &a;
        a.needConsent = true;
        controller.pageStack = {&bottom};
        top.UIPagesController = &controller;
        s.Frame(1);
        s.Frame(1);
        if (c.pushSettings) top.Show();
        s.Frame(1);
        s.Frame(1);
        s.GetTime().SetTimeScale(c.timeScale);
        SceneDriver(s).Back(0.1f);
        EXPECT_EQ(controller.pageStack.size(), c.expectedSize);
    }
}

TEST_F(PageStackTest, EmptyStackAndPagesPushedTwice) {
    Build(false);
    Settle();
    pages->HideLastState();  // a control may pop the bottom page
    Settle();
    EXPECT_TRUE(Stack().empty());
    EXPECT_THROW(pages->HideLastState(), std::out_of_range);
    home->Show();
    Settle();
    settings->Show();
    Settle();
    home->Show();  // lower in the stack: it stands in it twice
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home, settings, home}));
}
