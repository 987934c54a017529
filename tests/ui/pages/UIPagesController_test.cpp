#include "ui/pages/UIPagesController.h"

#include <gtest/gtest.h>

#include <map>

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
        const auto own = world.NewScene();
        Scene& s = *own;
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

TEST_F(PageStackTest, RestorePagesMovesTheStackToTheGivenPagesAtOnceWithoutAnAd) {
    Build(true);  // home, consent; the consent page still slides in
    rec.Clear();
    pages->RestorePages({home, settings, overlay});
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home, settings, overlay}));
    // Each page moved as a pop and a push move it, with its animations run to their ends in turn.
    EXPECT_EQ(rec.Events(),
              (Events{"consent.showEnd", "consent.hideStart", "home.showStart", "consent.hideEnd",
                      "home.showEnd", "consent.exit", "home.hideStart", "settings.showStart",
                      "settings.showEnd", "home.hideEnd", "settings.enter", "overlay.showStart",
                      "overlay.showEnd"}));
    EXPECT_EQ(ads.showInterCalls, 0);
    for (UIBasePage* page : {home, consent, settings, overlay})
        EXPECT_TRUE(page->CanPlayAnimation()) << page->Object().Name() << " still animates";
    EXPECT_FALSE(Active(home));
    EXPECT_FALSE(Active(consent));
    EXPECT_TRUE(Active(settings));
    EXPECT_TRUE(Active(overlay));
    EXPECT_EQ(settings->Object().Transform().anchoredPosition.x, 0);
    // The stack goes on from there as usual.
    pages->HideLastState();
    EXPECT_EQ(Stack(), (std::vector<UIBasePage*>{home, settings}));
}

TEST_F(PageStackTest, RestorePagesLeavesOutWhatIsNoPageOfTheStack) {
    struct Case {
        const char* name;
        std::vector<const char*> given;  // "null": no page; "stranger": a page of another stack
        std::vector<std::string> expected;
    } cases[] = {
        {"nothing given: the stack stays", {}, {"bottom", "top"}},
        {"nothing of this stack given: the stack stays", {"null", "stranger"}, {"bottom", "top"}},
        {"a null page", {"bottom", "null", "other"}, {"bottom", "other"}},
        {"a page of another stack", {"bottom", "stranger", "other"}, {"bottom", "other"}},
        {"a page right after itself",
         {"bottom", "other", "other", "bottom"},
         {"bottom", "other", "bottom"}},
        {"the stack as it stands", {"bottom", "top"}, {"bottom", "top"}},
        {"another bottom page", {"other"}, {"other"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto own = world.NewScene();
        Scene& s = *own;
        AdsDouble a;
        a.needConsent = true;
        std::map<std::string, UIBasePage*> made;
        for (const char* name : {"bottom", "top", "other", "stranger"})
            made[name] = &MakeSimplePage(s, name, 1);
        auto& controller = s.CreateObject("pages").AddComponent<UIPagesController>();
        controller.adsController = &a;
        controller.pageStack = {made["bottom"], made["top"]};
        for (const char* name : {"bottom", "top", "other"})
            made[name]->UIPagesController = &controller;
        s.Frame(0);
        std::vector<UIBasePage*> given;
        for (const char* name : c.given)
            given.push_back(std::string(name) == "null" ? nullptr : made.at(name));
        controller.RestorePages(given);
        std::vector<std::string> names;
        for (UIBasePage* page : controller.pageStack) names.push_back(page->Object().Name());
        EXPECT_EQ(names, c.expected);
        EXPECT_EQ(made["top"]->Object().ActiveSelf(), names.back() == "top");
    }
}
