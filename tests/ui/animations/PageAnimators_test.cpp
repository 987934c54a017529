/*
 * Drives the sliding and the fading page animator through show and hide, and checks positions,
 * alpha, active flags and the exact order of events. A test first builds its page, which also
 * hooks the animator's events to a recorder, then creates the scene, which initializes the
 * animator, and then calls Show or Hide. Time moves just through Frame, so the values halfway
 * follow from the linear curves. Listeners run in the order they were added, and several expected
 * lists depend on that.
 */
#include <gtest/gtest.h>

#include "ui/PageTestKit.h"

using namespace PageTestKit;
using Engine::CanvasGroup;
using Engine::Vector2;
using UI::Animations::BasePageAnimator;

namespace {

// Plain pointers into the scene, which owns all three; they must not outlive it.
struct Page {
    Engine::GameObject* object;
    BasePageAnimator* animator;
    CanvasGroup* group;
};

}  // namespace

class PageAnimatorTest : public PagesTest {
protected:
    // Has to be called before the scene is created, because the page initializes during creation.
    Page Simple(const std::string& name, float duration) {
        auto& page = MakeSimplePage(scene, name, duration, &rec);
        return Take(page);
    }
    Page Overlay(const std::string& name, float duration) {
        auto& page = MakeOverlayPage(scene, name, duration, &rec);
        return Take(page);
    }
    // Asks for the animator by its base class, so the same struct serves sliding and fading pages.
    static Page Take(UIBasePage& page) {
        auto& o = page.Object();
        return Page{&o, o.GetComponent<BasePageAnimator>(), o.GetComponent<CanvasGroup>()};
    }
    Vector2 Position(const Page& p) const { return p.object->Transform().anchoredPosition; }
};

TEST_F(PageAnimatorTest,
       ShowActivatesBeforeItsStartEventTurnsInputOnAfterAndEndsOnceAtTheEndPosition) {
    Page p = Simple("p", 1);
    // Turned off by hand so that the start listener can tell that Show turns input on after its
    // start event, not before.
    p.group->blocksRaycasts = false;
    scene.Create();
    EXPECT_FALSE(p.object->ActiveSelf());  // SetActiveOnInitialize
    p.animator->OnShowAnimationStart.Add([&] {
        rec.Record(std::string("active=") + (p.object->ActiveSelf() ? "1" : "0") +
                   " blocks=" + (p.group->blocksRaycasts ? "1" : "0"));
    });
    p.animator->Show();
    EXPECT_TRUE(p.animator->IsNowPlayingAnyAnimation());
    EXPECT_TRUE(p.group->blocksRaycasts);
    EXPECT_EQ(Position(p), (Vector2{1000, 0}));
    scene.Frame(0.5f);
    // Halfway on a straight line from 1000 to 0.
    EXPECT_FLOAT_EQ(Position(p).x, 500);
    scene.Frame(0.5f);
    EXPECT_EQ(Position(p), (Vector2{0, 0}));
    EXPECT_FALSE(p.animator->IsNowPlayingAnyAnimation());
    EXPECT_TRUE(p.object->ActiveSelf());
    // A further second past the end: a repeated end event would show up in the list below.
    scene.Frame(1);
    EXPECT_EQ(rec.Events(), (Events{"p.showStart", "active=1 blocks=0", "p.showEnd"}));
}

TEST_F(PageAnimatorTest,
       HideTakesNoInputStaysVisibleWhileRunningAndEndListenersFindTheObjectStillActive) {
    Page p = Simple("p", 1);
    scene.Create();
    p.animator->Show();
    scene.Frame(1);
    rec.Clear();
    // Added after the recorder's own listener, so its entry follows "p.hideEnd".
    p.animator->OnHideAnimationEnd.Add(
        [&] { rec.Record(p.object->ActiveSelf() ? "still active" : "inactive"); });
    p.animator->Hide();
    EXPECT_FALSE(p.group->blocksRaycasts);
    scene.Frame(0.5f);
    EXPECT_TRUE(p.object->ActiveSelf());
    EXPECT_FLOAT_EQ(Position(p).x, -500);
    scene.Frame(0.5f);
    EXPECT_FALSE(p.object->ActiveSelf());
    EXPECT_EQ(rec.Events(), (Events{"p.hideStart", "p.hideEnd", "still active"}));
}

TEST_F(PageAnimatorTest, CuttingAnAnimationShortEndsItFirstWithItsTweensAtTheirEnds) {
    struct Case {
        const char* name;
        bool firstIsShow;
        bool secondIsShow;
        Events expected;
        unsigned long
            deactivations;  // during the second call: the cut hide's end step sets inactive
    } cases[] = {
        {"show during hide",
         false,
         true,
         {"p.hideStart", "active", "p.hideEnd", "active", "x=-1000", "p.showStart", "active"},
         1},
        {"hide during show",
         true,
         false,
         {"p.showStart", "active", "p.showEnd", "x=0", "p.hideStart", "active"},
         0},
        {"show during show",
         true,
         true,
         {"p.showStart", "active", "p.showEnd", "x=0", "p.showStart", "active"},
         0},
    };
    for (const auto& c : cases) {
        // Each case has its own scene and recorder, so events and positions don't mix.
        const auto own = world.NewScene();
        Scene& s = *own;
        EventRecorder r;
        auto& page = MakeSimplePage(s, "p", 1, &r);
        s.Create();
        Page p = Take(page);
        auto note = [&] { r.Record(p.object->ActiveSelf() ? "active" : "inactive"); };
        p.animator->OnShowAnimationStart.Add(note);
        p.animator->OnHideAnimationStart.Add(note);
        p.animator->OnHideAnimationEnd.Add(
            [&] { r.Record(p.object->ActiveSelf() ? "active" : "inactive"); });
        // Where the cut animation left the page: its tweens' end values.
        auto where = [&] { r.Record("x=" + std::to_string(int(Position(p).x))); };
        p.animator->OnShowAnimationEnd.Add(where);
        p.animator->OnHideAnimationEnd.Add(where);
        // A hide case needs a page that is fully shown; the events of that first show are then
        // dropped.
        if (!c.firstIsShow) {
            p.animator->Show();
            s.Frame(1);
            r.Clear();
        }
        c.firstIsShow ? p.animator->Show() : p.animator->Hide();
        s.Frame(0.3f);
        // Show turns the object on again at once, so the active flag alone would not reveal that
        // the cut hide had turned it off. The counter does.
        const unsigned long before = p.object->DeactivationCount();
        c.secondIsShow ? p.animator->Show() : p.animator->Hide();
        EXPECT_EQ(r.Events(), c.expected) << c.name;
        EXPECT_EQ(p.object->DeactivationCount() - before, c.deactivations) << c.name;
        EXPECT_TRUE(p.animator->IsNowPlayingAnyAnimation()) << c.name;
        // And the new one jumped to its own start at once.
        EXPECT_EQ(Position(p), c.secondIsShow ? (Vector2{1000, 0}) : (Vector2{0, 0})) << c.name;
        s.Frame(1);
        const std::string lastEnd = c.secondIsShow ? "p.showEnd" : "p.hideEnd";
        // Show during show ends twice, once when cut and once by running out. In the other cases
        // the last kind of end comes once.
        EXPECT_EQ(std::count(r.Events().begin(), r.Events().end(), lastEnd),
                  c.secondIsShow && c.firstIsShow ? 2 : 1)
            << c.name;
    }
}

TEST_F(PageAnimatorTest, ZeroDurationEndsAtTheNextTweenUpdateNotInsideShow) {
    Page p = Simple("p", 0);
    scene.Create();
    p.animator->Show();
    EXPECT_EQ(rec.Events(), (Events{"p.showStart"}));
    EXPECT_TRUE(p.animator->IsNowPlayingAnyAnimation());
    // A frame of no length is enough: the end needs an update, not time.
    scene.Frame(0);
    EXPECT_EQ(rec.Events(), (Events{"p.showStart", "p.showEnd"}));
    EXPECT_EQ(Position(p), (Vector2{0, 0}));
}

TEST_F(PageAnimatorTest, HideOfAnInactivePageRunsItsEventsAndLeavesItInactive) {
    Page p = Simple("p", 1);
    scene.Create();
    ASSERT_FALSE(p.object->ActiveSelf());
    p.animator->Hide();
    scene.Frame(0.5f);
    EXPECT_FLOAT_EQ(Position(p).x, -500);  // the tweens run on the inactive object
    scene.Frame(0.5f);
    EXPECT_FALSE(p.object->ActiveSelf());
    EXPECT_EQ(rec.Events(), (Events{"p.hideStart", "p.hideEnd"}));
}

TEST_F(PageAnimatorTest,
       InitializeSetsTheActiveFlagAndItsEmptySequenceEndsAtTheNextUpdateSilently) {
    Page shown = Simple("shown", 1);
    shown.animator->SetActiveOnInitialize = true;
    // Switched off first, so being active after creation can come just from the flag.
    shown.object->SetActive(false);
    Page hidden = Simple("hidden", 1);
    scene.Create();
    EXPECT_TRUE(shown.object->ActiveSelf());
    EXPECT_FALSE(hidden.object->ActiveSelf());
    EXPECT_TRUE(shown.animator->IsNowPlayingAnyAnimation());
    scene.Frame(0);
    EXPECT_FALSE(shown.animator->IsNowPlayingAnyAnimation());
    EXPECT_TRUE(rec.Events().empty());
}

TEST_F(PageAnimatorTest, OverlayFadesItsGroupAlphaOnItsCurveAndStandsStillAtTimeScaleZero) {
    Page p = Overlay("o", 1);
    scene.Create();
    p.animator->Show();
    EXPECT_FLOAT_EQ(p.group->alpha, 0);
    scene.Frame(0.25f);
    EXPECT_FLOAT_EQ(p.group->alpha, 0.25f);
    scene.GetTime().SetTimeScale(0);
    // Longer than the 0.75 left of the fade, so it would have ended if time scale were ignored.
    scene.Frame(3);
    EXPECT_FLOAT_EQ(p.group->alpha, 0.25f);
    EXPECT_TRUE(p.animator->IsNowPlayingAnyAnimation());
    scene.GetTime().SetTimeScale(1);
    p.animator->Hide();  // cut short: alpha at 1, then the hide starts from its own start (1)
    EXPECT_FLOAT_EQ(p.group->alpha, 1);
    scene.Frame(1);
    EXPECT_FLOAT_EQ(p.group->alpha, 0);
    EXPECT_EQ(rec.Events(), (Events{"o.showStart", "o.showEnd", "o.hideStart", "o.hideEnd"}));
}

TEST_F(PageAnimatorTest, MisuseFailsWithAMessage) {
    auto& bare = scene.CreateObject("bare");
    auto& animator = bare.AddComponent<UI::Animations::SimplePageAnimator>();
    EXPECT_THROW(animator.Show(), std::logic_error);  // before Initialize
    // Called by hand, as this scene is never created. From here on the missing group is what makes
    // Show fail.
    animator.Initialize();
    try {
        animator.Show();  // no group on the object
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("bare"), std::string::npos);
    }
}
