// The delay timer: what comes due in which order, on which clock, and what a stopped timer drops.
// Each action, handed on by PostAfter or run by RunAfter on the timer's thread, posts its label to
// the executor, so the executor's order is the order in which the timer dealt with them.
#include "engine/DelayTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/MainThreadExecutor.h"
#include "engine/UnobservedFailures.h"
#include "support/CaseNames.h"

namespace {

using Engine::DelayTimer;
using Engine::MainThreadExecutor;
using Clock = DelayTimer::Clock;
using RunClock = DelayTimer::RunClock;
using Labels = std::vector<std::string>;

// Schedules `label` after `delay` seconds on `clock`, handed on (post) or run on the timer's
// thread.
struct After {
    Clock clock;
    double delay;
    std::string label;
    bool post = true;
};
// Moves the run clock (with RunClock::Frames).
struct Advance {
    // A point in time, not a step: Advance{0.2} and then Advance{0.5} leave the clock at 0.5, not
    // 0.7.
    double now;
};
// What the executor has got so far, in order: waits (as long as it takes) for that many labels,
// then drains once more, so that a label that should not have come yet would show.
struct Expect {
    // Labels add up over a case, so a later Expect repeats the earlier ones.
    Labels labels;
};
using Step = std::variant<After, Advance, Expect>;

struct Case {
    std::string what;
    RunClock runClock;
    std::vector<Step> steps;
};

class DelayTimerDue : public ::testing::TestWithParam<Case> {};

// Plays a case's steps against a real timer and executor. The labels are recorded only while this
// thread drains the executor, so the list needs no lock even though the timer works on its own
// thread.
TEST_P(DelayTimerDue, HandsOnWhatIsDueInOrder) {
    MainThreadExecutor executor;
    DelayTimer timer(executor, GetParam().runClock);
    Labels got;
    for (const Step& step : GetParam().steps) {
        if (const auto* after = std::get_if<After>(&step)) {
            auto record = [&got, label = after->label] { got.push_back(label); };
            if (after->post) {
                timer.PostAfter(after->clock, DelayTimer::Seconds(after->delay), record);
            } else {
                // This action runs on the timer's thread, so it must not touch the list itself; it
                // posts a copy of the recorder instead.
                timer.RunAfter(after->clock, DelayTimer::Seconds(after->delay),
                               [&executor, record] { executor.Post(record); });
            }
        } else if (const auto* advance = std::get_if<Advance>(&step)) {
            // A lower value must not set the clock back. After Advance{1} and Advance{0.5}, a
            // delay of 0.2 is due at 1.2, so 1.1 brings nothing; from 0.5 it would have been due
            // at 0.7.
            timer.Advance(advance->now);
        } else {
            const Labels& expected = std::get<Expect>(step).labels;
            // One limit of 30 seconds covers the whole step, so a label that never comes ends in a
            // failed comparison and not in a hang.
            const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (got.size() < expected.size() && executor.WaitForPost(bound)) executor.Drain();
            // For an empty Expect the loop above doesn't run at all, and this drain alone would
            // bring out a label that came too early.
            executor.Drain();
            EXPECT_EQ(got, expected);
        }
    }
}

// Rows that mix posted and run actions at one due time show that both kinds share one order: "b",
// run on the timer's thread, must still land between the posted "a" and "c".
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayTimerDue,
    ::testing::Values(
        Case{"in time order, not in the order scheduled",
             RunClock::Frames,
             {After{Clock::Run, 0.3, "c"}, After{Clock::Run, 0.1, "a"},
              After{Clock::Run, 0.2, "b", false}, Advance{1}, Expect{{"a", "b", "c"}}}},
        Case{"ties in the order scheduled, handed on or run",
             RunClock::Frames,
             {After{Clock::Run, 0.1, "a"}, After{Clock::Run, 0.1, "b", false},
              After{Clock::Run, 0.1, "c"}, After{Clock::Run, 0.1, "d", false}, Advance{0.1},
              Expect{{"a", "b", "c", "d"}}}},
        Case{"only what is due by the run clock's advance",
             RunClock::Frames,
             {After{Clock::Run, 0.1, "a"}, After{Clock::Run, 0.5, "b"}, Advance{0.2}, Expect{{"a"}},
              Advance{0.5}, Expect{{"a", "b"}}}},
        Case{"the run clock never goes back",
             RunClock::Frames,
             {Advance{1}, Advance{0.5}, After{Clock::Run, 0.2, "a"}, Advance{1.1}, Expect{{}},
              Advance{1.2}, Expect{{"a"}}}},
        Case{"a run clock on the frames stands still while the wall clock goes",
             RunClock::Frames,
             {After{Clock::Run, 0.001, "run"}, After{Clock::Wall, 0.002, "wall"}, Expect{{"wall"}},
              Advance{0.001}, Expect{{"wall", "run"}}}},
        Case{"the run clock does not move the wall clock",
             RunClock::Frames,
             {After{Clock::Wall, 1000, "wall"}, After{Clock::Run, 1000, "run"}, Advance{5000},
              Expect{{"run"}}}},
        Case{"a run clock that follows the wall comes due with it, in one order with the wall's",
             RunClock::Wall,
             {After{Clock::Wall, 0.2, "c"}, After{Clock::Run, 0, "a", false},
              After{Clock::Wall, 0, "b"}, Advance{1000}, Expect{{"a", "b", "c"}}}}),
    TestSupport::NameFromWhat{});

TEST(DelayTimer, StoppingDropsWhatWaitsLetsGoOfItAndTakesNoMore) {
    MainThreadExecutor executor;
    auto held = std::make_shared<int>(0);
    {
        DelayTimer timer(executor, RunClock::Frames);
        timer.PostAfter(Clock::Wall, DelayTimer::Seconds(1000), [held] {});
        timer.RunAfter(Clock::Run, DelayTimer::Seconds(1), [held] {});
        // The test's own pointer and one copy in each of the two waiting actions.
        EXPECT_EQ(held.use_count(), 3);
        timer.Stop();
        // Stop must destroy the waiting actions before it returns, or their copies would still
        // count here.
        EXPECT_EQ(held.use_count(), 1);
        timer.PostAfter(Clock::Run, DelayTimer::Seconds(0), [held] {});
        timer.Advance(2);  // returns at once: nothing runs any more
        // A delay of 0 makes no exception: after Stop the new action is dropped along with its
        // copy.
        EXPECT_EQ(held.use_count(), 1);
    }
    EXPECT_EQ(executor.Pending(), 0u);
}

// Both delays are 1000 seconds, so the destructor has to throw the actions away, not wait for them
// or hand them on early.
TEST(DelayTimer, TheDestructorDropsWhatWaits) {
    MainThreadExecutor executor;
    auto held = std::make_shared<int>(0);
    {
        DelayTimer timer(executor);
        timer.PostAfter(Clock::Wall, DelayTimer::Seconds(1000), [held] {});
        timer.RunAfter(Clock::Run, DelayTimer::Seconds(1000), [held] {});
    }
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(executor.Pending(), 0u);
}

TEST(DelayTimer, TellsTheNextDueTimeOnEachClock) {
    MainThreadExecutor executor;
    DelayTimer timer(executor, RunClock::Frames);
    EXPECT_EQ(timer.NextDue(Clock::Run), std::nullopt);
    EXPECT_EQ(timer.NextDue(Clock::Wall), std::nullopt);
    timer.PostAfter(Clock::Run, DelayTimer::Seconds(0.5), [] {});
    timer.PostAfter(Clock::Run, DelayTimer::Seconds(0.25), [] {});
    timer.PostAfter(Clock::Wall, DelayTimer::Seconds(1000), [] {});
    // The earliest of the clock's two entries, not the first scheduled. Exact comparison works
    // because 0.25 and 0.5 have exact binary values.
    EXPECT_EQ(timer.NextDue(Clock::Run), 0.25);
    // The wall clock runs on by itself, so only a lower bound can be checked.
    EXPECT_GE(*timer.NextDue(Clock::Wall), 1000);
    timer.Advance(0.3);
    // Due times are points on the clock, not time left: at 0.3 the answer is still 0.5, not 0.2.
    EXPECT_EQ(timer.NextDue(Clock::Run), 0.5);
    timer.Advance(0.5);
    EXPECT_EQ(timer.NextDue(Clock::Run), std::nullopt);
    // The two run clock actions; the wall clock one still waits.
    EXPECT_EQ(executor.Drain(), 2u);
}

TEST(DelayTimer, ALimitIsPassedOnceBothClocksPassedIt) {
    MainThreadExecutor executor;
    DelayTimer timer(executor, RunClock::Frames);
    const DelayTimer::Limit limit = timer.LimitAfter(0.5);
    EXPECT_EQ(limit.run, 0.5);
    timer.Advance(0.5);
    // The wall clock has half a second to go; a limit made with no time left is passed already.
    EXPECT_FALSE(timer.Passed({limit.run, timer.Now(Clock::Wall) + 1000}));
    // Reaching a limit is enough: the run clock stands exactly at 0.5, and the wall limit is the
    // moment just read.
    EXPECT_TRUE(timer.Passed({limit.run, timer.Now(Clock::Wall)}));
    // The wall half has passed here, so the run half, 0.6 against 0.5, is what holds the limit
    // back.
    EXPECT_FALSE(timer.Passed({limit.run + 0.1, timer.Now(Clock::Wall)}));
}

TEST(DelayTimer, AnActionThatThrowsOnTheTimersThreadGoesToTheHandlerAndTheNextStillRuns) {
    MainThreadExecutor executor;
    std::mutex mutex;
    std::vector<std::string> failures;
    // The handler can be called on the timer's thread, hence the lock around the list.
    Engine::UnobservedFailures::SetHandler([&](std::exception_ptr error, std::string_view where) {
        std::lock_guard lock(mutex);
        failures.push_back(std::string(where) + ": " + Engine::UnobservedFailures::Describe(error));
    });
    {
        DelayTimer timer(executor, RunClock::Frames);
        timer.RunAfter(Clock::Run, DelayTimer::Seconds(0.1),
                       [] { throw std::runtime_error("broken"); });
        timer.PostAfter(Clock::Run, DelayTimer::Seconds(0.1), [] {});
        // Advance has to see the due actions through before it returns, since the timer's
        // destructor comes next and drops what still waits.
        timer.Advance(0.1);
    }
    // The handler refers to this test's locals, so it is taken out before they go, and before the
    // ASSERT below, which may leave the test early.
    Engine::UnobservedFailures::SetHandler({});
    // The second action, due at the same 0.1 and scheduled after the one that threw, was still
    // handed on.
    EXPECT_EQ(executor.Drain(), 1u);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("timer action"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("broken"), std::string::npos) << failures[0];
}

}  // namespace
