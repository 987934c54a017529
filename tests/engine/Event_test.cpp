/*
 * Pins down how handlers are called when their list changes. Event is tested for order, for
 * removal by handle, and for handlers that add or remove others while a raise is running.
 * SceneEvent adds handlers wired to a component, which run before those added in code and can be
 * pointed at another component after a copy.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "platform/GccRestrictWarning.h"
#include "support/EventRecorder.h"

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
    Engine::HandlerId second = 0;
    e.Add([&] {
        rec.Record("first");
        // In the first raise this comes too late to stop "second", which still runs. The next
        // raise removes the same handle again without effect and adds another "late", which again
        // waits, so "late" is recorded once and not twice.
        e.Remove(second);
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
    // Removing a handle twice, or one that was never given out, must leave the other handler in
    // place.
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
    Event<int> copy = e;
    copy.Raise(5);
    EXPECT_EQ(sum, 0);
    auto snap = e.Snapshot();
    e.Add([&](int v) { sum += 100 * v; });
    // The snapshot holds only the handler present when it was taken: 1 gives a sum of 1, where the
    // later handler would have made it 101.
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
    map.Add(static_cast<Engine::Component*>(&original), static_cast<Engine::Component*>(&copy));
    // The copied event still aims at the original until the map swaps the target. Then 3 goes to
    // the copy, while the original keeps its 2.
    copied.ListReferences(map);
    copied.Raise(3);
    EXPECT_EQ(copy.calls, 3);
    EXPECT_EQ(original.calls, 2);
}
