/*
 * Checks the order in which a scene calls its components' hooks, and what happens when a hook
 * throws or a component is inactive, copied or added late. Components log entries such as
 * "a.start" to a shared EventRecorder, and the tests compare the log after running frames. Frame
 * also runs creation hooks that are still due, so several tests never call Create. The last test
 * leaves hooks aside and works through rectangle layout by hand-computed numbers.
 */
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include "engine/CloneMap.h"
#include "engine/Event.h"
#include "engine/UnobservedFailures.h"
#include "support/EventRecorder.h"
#include "support/FailureRecorder.h"
#include "support/SceneDriver.h"

using Engine::GameObject;
using Engine::Scene;
using TestSupport::EventRecorder;
using TestSupport::kFrame;

namespace {

// Logs each hook under its tag and then runs an optional callback, which lets a test act from
// inside a hook. The entry is written first, so it is there even if the callback throws. A copy
// keeps the recorder and the tag and therefore logs just as its original would.
struct Probe : Engine::ComponentOf<Probe> {
    Probe(EventRecorder& r, std::string t) : rec(&r), tag(std::move(t)) {}
    EventRecorder* rec;
    std::string tag;
    GameObject* buddy = nullptr;  // a reference the copies re-point
    std::function<void()> onStart;
    std::function<void()> onFrame;

    void OnCreate() override { rec->Record(tag + ".create"); }
    void OnStart() override {
        rec->Record(tag + ".start");
        if (onStart) onStart();
    }
    void OnFrame() override {
        rec->Record(tag + ".frame");
        if (onFrame) onFrame();
    }
    // Hands over buddy itself, not its value, so that copying can overwrite it. A pointer into the
    // copied tree then moves to the matching copy, and one that leads outside stays as it is.
    void ListReferences(Engine::References& refs) override { refs(buddy); }
};

Probe& AddProbe(GameObject& o, EventRecorder& rec, std::string tag) {
    return o.AddComponent<Probe>(rec, std::move(tag));
}

using Events = std::vector<std::string>;

}  // namespace

TEST(Scene, CreatesAllThenStartsThenFramesInCreationOrder) {
    Scene scene(nullptr);
    EventRecorder rec;
    auto& a = scene.CreateObject("a");
    auto& b = scene.CreateObject("b");
    // Creation does not wait for an object to be active, but start and frame hooks do: b logs
    // b.create now and b.start only once it is switched on.
    b.SetActive(false);
    AddProbe(a, rec, "a");
    AddProbe(b, rec, "b");
    AddProbe(a, rec, "a2");
    scene.Create();
    EXPECT_EQ(rec.Events(), (Events{"a.create", "b.create", "a2.create"}));
    rec.Clear();
    scene.Frame(kFrame);
    EXPECT_EQ(rec.Events(), (Events{"a.start", "a2.start", "a.frame", "a2.frame"}));
    rec.Clear();
    b.SetActive(true);
    scene.Frame(kFrame);
    // Due starts run before the frame hooks. Frame hooks then follow creation order across
    // objects, so b runs between a and a2 although it started last.
    EXPECT_EQ(rec.Events(), (Events{"b.start", "a.frame", "b.frame", "a2.frame"}));
}

TEST(Scene, InactiveParentStopsFrameHooksOfChildren) {
    Scene scene(nullptr);
    EventRecorder rec;
    auto& parent = scene.CreateObject("p");
    auto& child = scene.CreateObject("c", &parent);
    AddProbe(child, rec, "c");
    // Creates and starts c while its parent is active, so the empty log further down is due to the
    // parent alone.
    scene.Frame(kFrame);
    parent.SetActive(false);
    rec.Clear();
    scene.Frame(kFrame);
    EXPECT_TRUE(rec.Events().empty());
    // Switching off the parent leaves the child's own flag alone; only the state combined with its
    // parents turns false.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST(Scene, ComponentAddedDuringFrameStartsNextFrame) {
    Scene scene(nullptr);
    EventRecorder rec;
    auto& a = scene.CreateObject("a");
    auto& probe = AddProbe(a, rec, "a");
    bool added = false;
    probe.onFrame = [&] {
        // Without this flag the second frame would add another component and log a second
        // late.create.
        if (added) return;
        added = true;
        AddProbe(a, rec, "late");
    };
    scene.Frame(kFrame);
    // The new component is created within the frame that adds it, but its start and frame hooks
    // wait for the next one.
    EXPECT_EQ(rec.Events(), (Events{"a.create", "a.start", "a.frame", "late.create"}));
    rec.Clear();
    scene.Frame(kFrame);
    EXPECT_EQ(rec.Events(), (Events{"late.start", "a.frame", "late.frame"}));
}

TEST(Scene, TemplateCopiesAreDeepAndRepointInnerReferences) {
    Scene scene(nullptr);
    EventRecorder rec;
    auto& outside = scene.CreateObject("outside");
    auto& tmpl = scene.CreateTemplate("Box");
    auto& inner = scene.CreateObject("Label", &tmpl);
    inner.Transform().anchoredPosition = {3, 4};
    auto& p = AddProbe(tmpl, rec, "box");
    // One reference leads into the template's tree and the other, below, out of it, so the copy
    // shows both outcomes.
    p.buddy = &inner;
    auto& q = AddProbe(inner, rec, "label");
    q.buddy = &outside;
    scene.Create();
    scene.Frame(kFrame);
    EXPECT_TRUE(rec.Events().empty()) << "templates get no hooks";

    auto& parent = scene.CreateObject("Pool");
    GameObject& copy = scene.Instantiate(tmpl, parent);
    // Creation hooks have run by the time Instantiate returns, parent before child; start and
    // frame hooks come with the next Frame.
    EXPECT_EQ(rec.Events(), (Events{"box.create", "label.create"}));
    ASSERT_EQ(copy.ChildCount(), 1u);
    GameObject& copiedInner = copy.Child(0);
    EXPECT_EQ(copiedInner.Transform().anchoredPosition, (Engine::Vector2{3, 4}));
    // The copied transform must belong to the new object, not still point to the template's
    // object.
    EXPECT_EQ(&copiedInner.Transform().Owner(), &copiedInner);
    EXPECT_EQ(copy.GetComponent<Probe>()->buddy, &copiedInner);
    EXPECT_EQ(copiedInner.GetComponent<Probe>()->buddy, &outside);
    EXPECT_EQ(scene.Find("Pool/Box/Label"), &copiedInner);
    rec.Clear();
    scene.Frame(kFrame);
    EXPECT_EQ(rec.Events(), (Events{"box.start", "label.start", "box.frame", "label.frame"}));
}

TEST(Scene, ThrowingHookGoesToUnobservedHandlerAndFrameGoesOn) {
    Scene scene(nullptr);
    EventRecorder rec;
    std::vector<std::string> failures;
    // The handler is shared by everything that reports failures and captures locals of this test,
    // so it has to be replaced before they go out of scope. That happens right after the frame.
    Engine::UnobservedFailures::SetHandler([&](std::exception_ptr e, std::string_view where) {
        failures.push_back(std::string(where) + ": " + Engine::UnobservedFailures::Describe(e));
    });
    auto& a = scene.CreateObject("a");
    // The probe logs a.frame before this throws, so it is b.frame that proves the frame went on.
    AddProbe(a, rec, "a").onFrame = [] { throw std::runtime_error("boom"); };
    AddProbe(a, rec, "b");
    scene.Frame(kFrame);
    Engine::UnobservedFailures::SetHandler({});
    EXPECT_EQ(rec.Events(),
              (Events{"a.create", "b.create", "a.start", "b.start", "a.frame", "b.frame"}));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("frame hook of 'Root/a'"), std::string::npos);
    EXPECT_NE(failures[0].find("boom"), std::string::npos);
}

namespace {
// A component whose creation makes what its other hooks use, and fails before it is made.
struct HalfMade : Engine::ComponentOf<HalfMade> {
    bool fail = true;
    // Stays null when creation throws. A later start, frame or Poke call would then dereference
    // null, so the test depends on the scene and the event leaving the component out.
    std::shared_ptr<int> made;
    void OnCreate() override {
        if (fail) throw std::invalid_argument("bad scene data");
        made = std::make_shared<int>(0);
    }
    void OnStart() override { ++*made; }
    void OnFrame() override { ++*made; }
    void Poke(int by) { *made += by; }
};
}  // namespace

TEST(Scene, AComponentWhoseCreationFailedIsNeverCalledAgainAndTheRestRunsOn) {
    // A failed one made with the scene, and one made from a template once the scene runs.
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "copy of a template" : "made with the scene");
        Scene scene(nullptr);
        TestSupport::FailureRecorder unobserved;
        EventRecorder rec;
        auto& a = scene.CreateObject("a");
        HalfMade* half = nullptr;
        // Here creation fails in the first Frame; in the copied case it fails inside Instantiate,
        // with the scene already running.
        if (!copied) half = &a.AddComponent<HalfMade>();
        AddProbe(a, rec, "probe");
        Engine::SceneEvent<int> poked;
        scene.Frame(kFrame);
        if (copied) {
            auto& shape = scene.CreateTemplate("Shape");
            // The template gets no hooks, so its own component does not fail. Only the copy does,
            // which keeps the count at one creation failure.
            shape.AddComponent<HalfMade>();
            half = scene.Instantiate(shape, a).GetComponent<HalfMade>();
        }
        ASSERT_NE(half, nullptr);
        // Created also holds after a creation hook that threw; Failed is what tells the two
        // outcomes apart.
        EXPECT_TRUE(half->Created());
        EXPECT_TRUE(half->Failed());
        poked.AddWired(half,
                       [](Engine::Component& t, int v) { static_cast<HalfMade&>(t).Poke(v); });
        poked.Add([&](int v) { rec.Record("code " + std::to_string(v)); });
        rec.Clear();

        scene.Frame(kFrame);
        poked.Raise(3);
        scene.Frame(kFrame);

        EXPECT_FALSE(half->Started());
        EXPECT_EQ(rec.Events(), (Events{"probe.frame", "code 3", "probe.frame"}));
        // One failure comes from creation and one from the refused wired call. The two later
        // frames add none, so the start and frame hooks are skipped without a report.
        ASSERT_EQ(unobserved.failures.size(), 2u);
        // The quote after the path is left open because the copy is a child of a, so only the
        // beginning of the path is the same in both cases.
        EXPECT_NE(unobserved.failures[0].find("creation hook of 'Root/a"), std::string::npos)
            << unobserved.failures[0];
        EXPECT_NE(unobserved.failures[0].find("bad scene data"), std::string::npos);
        EXPECT_NE(unobserved.failures[1].find("wired call into 'Root/a"), std::string::npos)
            << unobserved.failures[1];
        EXPECT_NE(unobserved.failures[1].find("creation hook failed"), std::string::npos);
    }
}

TEST(Scene, ExecutorRunsAfterRoutinesAndSystems) {
    Scene scene(nullptr);
    EventRecorder rec;
    auto& a = scene.CreateObject("a");
    // Posted from a frame hook but logged last: posted work runs after the frame systems, still
    // within the same Frame.
    AddProbe(a, rec, "a").onFrame = [&] { scene.Executor().Post([&] { rec.Record("posted"); }); };
    scene.AddFrameSystem([&] { rec.Record("system"); });
    scene.Frame(kFrame);
    EXPECT_EQ(rec.Events(), (Events{"a.create", "a.start", "a.frame", "system", "posted"}));
}

TEST(RectTransform, ResolvesUnderParentAndSetsSizeKeepingAnchors) {
    Scene scene(nullptr, {1000, 2000});
    auto& panel = scene.CreateObject("panel");
    // The anchors span the full width and the lower half, 1000 x 1000. sizeDelta takes 100 off the
    // width, split evenly between both sides, which gives x 50 and width 900.
    panel.Transform().anchorMin = {0, 0};
    panel.Transform().anchorMax = {1, 0.5f};
    panel.Transform().sizeDelta = {-100, 0};
    auto& bar = scene.CreateObject("bar", &panel);
    // Both anchors sit at the panel's top left, (50, 1000). The offset moves the top-left pivot to
    // (60, 990), and a height of 50 puts the lower edge at 940.
    bar.Transform().anchorMin = bar.Transform().anchorMax = {0, 1};
    bar.Transform().pivot = {0, 1};
    bar.Transform().sizeDelta = {200, 50};
    bar.Transform().anchoredPosition = {10, -10};

    EXPECT_EQ(panel.Transform().WorldRect(), (Engine::Rect{50, 0, 900, 1000}));
    EXPECT_EQ(bar.Transform().WorldRect(), (Engine::Rect{60, 940, 200, 50}));

    // The anchors still span 1000, so a width of 400 needs a sizeDelta.x of 400 - 1000 = -600.
    panel.Transform().SetSizeWithCurrentAnchors(Engine::Axis::Horizontal, 400);
    EXPECT_FLOAT_EQ(panel.Transform().Size().x, 400);
    EXPECT_FLOAT_EQ(panel.Transform().sizeDelta.x, -600);
    EXPECT_EQ(panel.Transform().anchorMax, (Engine::Vector2{1, 0.5f}));
}
