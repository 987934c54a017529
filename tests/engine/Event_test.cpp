/*
 * Checks how events call their handlers: in the order added, over the list as it stood when the
 * raise began, and with an exception from one handler reported while the next still runs. Where
 * order matters, handlers log strings to an EventRecorder and the test compares the whole log, so
 * order, count and arguments are checked together. The last test feeds the same four handlers
 * through a raise, a snapshot and a scene event, and reads the reported exceptions from a
 * FailureRecorder.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include "base/SuppressRestrictFalsePositive.h"
#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "support/EventRecorder.h"
#include "support/FailureRecorder.h"

using Engine::Event;
using TestSupport::EventRecorder;

TEST(Event, RaisesHandlersInOrderAddedAndNothingWhenEmpty) {
    Event<int> e;
    e.Raise(1);
    EventRecorder rec;
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
    e.Add([&](int v) { rec.Record("a" + std::to_string(v)); });
    e.Add([&](int v) { rec.Record("b" + std::to_string(v)); });
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_END
    e.Raise(7);
    EXPECT_EQ(rec.Events(), (std::vector<std::string>{"a7", "b7"}));
}

TEST(Event, AddAndRemoveDuringRaiseTakeEffectAfterIt) {
    Event<> e;
    EventRecorder rec;
    // Declared ahead of the first handler because that lambda captures it by reference; it holds
    // the real id by the time of the first raise.
    Engine::HandlerId second = 0;
    e.Add([&] {
        rec.Record("first");
        // The second handler is removed before its turn, yet this raise still calls it; only the
        // next raise goes without it.
        e.Remove(second);
        // Runs in the second raise too and adds one more late handler, but that raise logs only
        // the one added before it began.
        e.Add([&] { rec.Record("late"); });
    });
    second = e.Add([&] { rec.Record("second"); });
    e.Raise();
    EXPECT_EQ(rec.Events(), (std::vector<std::string>{"first", "second"}));
    rec.Clear();
    e.Raise();
    EXPECT_EQ(rec.Events(), (std::vector<std::string>{"first", "late"}))
        << "the handler added in this raise waits";
}

TEST(Event, RemoveByHandleOnlyRemovesThatHandler) {
    Event<> e;
    int a = 0, b = 0;
    auto ha = e.Add([&] { ++a; });
    e.Add([&] { ++b; });
    e.Remove(ha);
    // A repeated or unrelated id must leave the other handler in place.
    e.Remove(ha);
    e.Remove(12345);
    e.Raise();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(Event, CopyStartsEmptyAndSnapshotIgnoresLaterChanges) {
    Event<int> e;
    int sum = 0;
    e.Add([&](int v) { sum += v; });
    // The copy does not take the handlers added in code, so raising it leaves sum at 0.
    Event<int> copy = e;
    copy.Raise(5);
    EXPECT_EQ(sum, 0);
    // Holds the one handler present now. Calling it with 1 gives 1; if it also saw the handler
    // added next, sum would be 101.
    auto snap = e.Snapshot();
    e.Add([&](int v) { sum += 100 * v; });
    snap(1);
    EXPECT_EQ(sum, 1);
    EXPECT_FALSE(Event<int>{}.Snapshot());
}

namespace {
struct Target : Engine::ComponentOf<Target> {
    int calls = 0;
};
}  // namespace

TEST(SceneEvent, WiredHandlersRunFirstAndFollowCopies) {
    Target original, copy;
    Engine::SceneEvent<int> e;
    EventRecorder rec;
    // Added before the wired call but expected after it: wired calls go first whatever the order
    // of registration.
    e.Add([&](int) { rec.Record("code"); });
    e.AddWired(&original, [&](Engine::Component& t, int v) {
        static_cast<Target&>(t).calls += v;
        rec.Record("wired");
    });
    e.Raise(2);
    EXPECT_EQ(rec.Events(), (std::vector<std::string>{"wired", "code"}));
    EXPECT_EQ(original.calls, 2);

    Engine::SceneEvent<int> copied = e;
    Engine::CloneMap map;
    // Pairs original with copy, so that ListReferences re-points the copied event's wired target.
    // Raise(3) then brings copy to 3, while original stays at the 2 from the first raise.
    map.Add(static_cast<Engine::Component*>(&original), static_cast<Engine::Component*>(&copy));
    copied.ListReferences(map);
    copied.Raise(3);
    EXPECT_EQ(copy.calls, 3);
    EXPECT_EQ(original.calls, 2);
}

TEST(Event, AHandlerThatThrowsIsReportedAndTheHandlersAfterItStillRun) {
    // The same for every way an event reaches its handlers: a raise, a snapshot taken for later,
    // and a scene event with wired calls before the handlers added in code.
    struct Case {
        std::string name;
        std::function<void(EventRecorder&)> raise;
        std::vector<std::string> heard;
        std::vector<std::string> where;
    };
    // Throwing and recording handlers alternate, so each throw is followed by a handler that must
    // still run. The exception types differ because the report has to name the type that was
    // thrown.
    const auto twoThrowing = [](Event<int>& e, EventRecorder& rec) {
        e.Add([&](int) { throw std::runtime_error("first"); });
        e.Add([&](int v) { rec.Record("second " + std::to_string(v)); });
        e.Add([&](int) { throw std::out_of_range("third"); });
        e.Add([&](int v) { rec.Record("fourth " + std::to_string(v)); });
    };
    Target wiredTarget;
    for (const Case& c : std::vector<Case>{
             {"raise",
              [&](EventRecorder& rec) {
                  Event<int> e;
                  twoThrowing(e, rec);
                  e.Raise(4);
              },
              {"second 4", "fourth 4"},
              {"event handler: std::runtime_error: first",
               "event handler: std::out_of_range: third"}},
             {"snapshot",
              [&](EventRecorder& rec) {
                  Event<int> e;
                  twoThrowing(e, rec);
                  e.Snapshot()(5);
              },
              {"second 5", "fourth 5"},
              {"event handler: std::runtime_error: first",
               "event handler: std::out_of_range: third"}},
             {"scene event",
              [&](EventRecorder& rec) {
                  Engine::SceneEvent<int> e;
                  e.AddWired(&wiredTarget,
                             [](Engine::Component&, int) { throw std::runtime_error("wired"); });
                  e.AddWired(&wiredTarget, [&](Engine::Component&, int v) {
                      rec.Record("wired " + std::to_string(v));
                  });
                  twoThrowing(e, rec);
                  e.Raise(6);
              },
              {"wired 6", "second 6", "fourth 6"},
              {"wired call into '?': std::runtime_error: wired",
               "event handler: std::runtime_error: first",
               "event handler: std::out_of_range: third"}},
         }) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before the raise, so it holds just the failures of that
        // case.
        TestSupport::FailureRecorder unobserved;
        EventRecorder rec;
        EXPECT_NO_THROW(c.raise(rec));
        EXPECT_EQ(rec.Events(), c.heard);
        EXPECT_EQ(unobserved.failures, c.where);
    }
}
