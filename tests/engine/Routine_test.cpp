/*
 * Tests coroutines that a scene runs frame by frame. Start runs a routine at once up to its first
 * wait, and later frames resume it when that wait is over. A routine is tied to an owner object
 * and is dropped when the owner becomes inactive. Exceptions pass from an awaited task to its
 * awaiter, and those that no one catches end up in the fixture's failures list.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "support/EventRecorder.h"
#include "support/FailureRecorder.h"
#include "support/SceneDriver.h"

using namespace Engine;
using TestSupport::EventRecorder;
using Events = std::vector<std::string>;

namespace {

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Create(); }
    void Frames(int n, float dt = 0.1f) { TestSupport::SceneDriver(scene).Frames(n, dt); }

    // The recorder is declared before the scene, so it is there first and is destroyed after it.
    // The references below also depend on this order, as each is bound to a member above it.
    TestSupport::FailureRecorder unobserved;
    std::vector<std::string>& failures = unobserved.failures;
    Scene scene{nullptr};
    GameObject& owner = scene.CreateObject("owner");
    EventRecorder rec;
};

// The recorder is kept by reference in the coroutine, so it must still exist at each resume. With
// n = 2, step0 is recorded at the start, step1 after one frame and the end after two.
Routine CountFrames(EventRecorder& rec, int n) {
    for (int i = 0; i < n; ++i) {
        rec.Record("step" + std::to_string(i));
        co_await NextFrame{};
    }
    rec.Record("end");
}

Task<int> AddLater(int a, int b) {
    co_await NextFrame{};
    co_return a + b;
}

Task<int> Fails() {
    co_await NextFrame{};
    throw std::runtime_error("task failed");
}

}  // namespace

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOncePerFrame) {
    scene.Routines().Start(CountFrames(rec, 2), &owner);
    EXPECT_EQ(rec.Events(), (Events{"step0"}));
    Frames(1);
    EXPECT_EQ(rec.Events(), (Events{"step0", "step1"}));
    Frames(1);
    EXPECT_EQ(rec.Events(), (Events{"step0", "step1", "end"}));
    EXPECT_EQ(scene.Routines().Running(), 0u);
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroRealtimeDoesNot) {
    // A lambda coroutine reads its captures from the closure object and not from its own frame, so
    // the closure is a named local that outlives the frames run below.
    auto waitScaled = [&]() -> Routine {
        co_await WaitForSeconds{0.25};
        rec.Record("scaled");
    };
    auto waitReal = [&]() -> Routine {
        co_await WaitForSecondsRealtime{0.25};
        rec.Record("real");
    };
    scene.Routines().Start(waitScaled(), &owner);
    scene.Routines().Start(waitReal(), &owner);
    scene.GetTime().SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(rec.Events(), (Events{"real"}));
    scene.GetTime().SetTimeScale(1);
    // Scaled time reaches only 0.2 after two frames of 0.1, short of 0.25. The third frame takes
    // it to 0.3 and ends the wait.
    Frames(2);
    EXPECT_EQ(rec.Events(), (Events{"real"}));
    Frames(1);
    EXPECT_EQ(rec.Events(), (Events{"real", "scaled"}));
}

TEST_F(RoutineTest, ZeroSecondWaitStillResumesNextFrame) {
    auto r = [&]() -> Routine {
        co_await WaitForSeconds{0};
        rec.Record("resumed");
    };
    scene.Routines().Start(r(), &owner);
    EXPECT_TRUE(rec.Events().empty());
    Frames(1);
    EXPECT_EQ(rec.Events(), (Events{"resumed"}));
}

TEST_F(RoutineTest, AwaitsTaskValueAndCatchesTaskException) {
    auto r = [&]() -> Routine {
        const int v = co_await AddLater(2, 3);
        rec.Record("value " + std::to_string(v));
        try {
            co_await Fails();
        } catch (const std::exception& e) {
            rec.Record(std::string("caught ") + e.what());
        }
    };
    scene.Routines().Start(r(), &owner);
    Frames(3);
    EXPECT_EQ(rec.Events(), (Events{"value 5", "caught task failed"}));
    // An exception caught inside the routine counts as handled and must not be reported as well.
    EXPECT_TRUE(failures.empty());
}

TEST_F(RoutineTest, UnawaitedExceptionGoesToUnobservedHandler) {
    auto r = [&]() -> Routine {
        co_await NextFrame{};
        (void)co_await Fails();
    };
    scene.Routines().Start(r(), &owner);
    Frames(3);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("task failed"), std::string::npos);
}

TEST_F(RoutineTest, DeactivatingOwnerDropsRoutineEvenIfReactivatedSameFrame) {
    auto& child = scene.CreateObject("child", &owner);
    scene.Routines().Start(CountFrames(rec, 5), &child);
    owner.SetActive(false);
    // The object is active again before the next frame, so a check made only once per frame would
    // miss the gap. The routine has to be dropped by the deactivation itself, which reaches the
    // child through its parent.
    owner.SetActive(true);
    Frames(3);
    EXPECT_EQ(rec.Events(), (Events{"step0"}));
    EXPECT_EQ(scene.Routines().Running(), 0u);
}

TEST_F(RoutineTest, CompletionResumesAwaiterAfterItIsSet) {
    Completion<std::string> done;
    auto r = [&]() -> Routine { rec.Record(co_await done.Get()); };
    scene.Routines().Start(r(), &owner);
    Frames(2);
    EXPECT_TRUE(rec.Events().empty());
    done.SetResult("ready");
    // A completion takes one result. The second call throws and leaves the first value in place,
    // as the routine still receives "ready".
    EXPECT_THROW(done.SetResult("twice"), std::logic_error);
    Frames(1);
    EXPECT_EQ(rec.Events(), (Events{"ready"}));
}

TEST_F(RoutineTest, StartingOnInactiveObjectIsRefusedWithClearMessage) {
    struct C : ComponentOf<C> {};
    auto& c = owner.AddComponent<C>();
    owner.SetActive(false);
    // The error is caught by hand because its text matters too: it has to name the inactive object
    // as the reason.
    try {
        c.StartRoutine(CountFrames(rec, 1));
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("inactive"), std::string::npos);
    }
}
