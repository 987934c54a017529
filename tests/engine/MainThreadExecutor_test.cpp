/*
 * Checks the queue that brings work from other threads to the thread that drains it. Post only
 * stores a callable, Drain runs the queued ones on its caller's thread and returns how many ran,
 * and WaitForPost waits until something is queued or a deadline passes.
 */
#include "engine/MainThreadExecutor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using Engine::MainThreadExecutor;

TEST(MainThreadExecutor, RunsPostsFromManyThreadsInOrderPerThreadOnTheDrainingThread) {
    MainThreadExecutor executor;
    constexpr int kThreads = 4, kPerThread = 500;
    std::vector<std::vector<int>> seen(kThreads);
    const auto mainId = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                executor.Post([&, t, i] {
                    // Neither seen nor allOnMain needs a lock, because the posted callables run
                    // inside Drain, on this thread alone.
                    seen[t].push_back(i);
                    allOnMain = allOnMain && std::this_thread::get_id() == mainId;
                });
            }
        });
    }
    std::size_t ran = 0;
    // Posters may still be working, so an empty Drain does not mean the end; the loop counts up to
    // 4 * 500 = 2000 instead.
    while (ran < kThreads * kPerThread) {
        ran += executor.Drain();
        std::this_thread::yield();
    }
    for (auto& th : threads) th.join();
    EXPECT_TRUE(allOnMain);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i);
    }
}

TEST(MainThreadExecutor, NeverRunsSynchronouslyAndPostsDuringDrainWaitForNextDrain) {
    MainThreadExecutor executor;
    std::vector<std::string> log;
    executor.Post([&] {
        log.push_back("first");
        // Queued while Drain is running, so it is left for the next one and the first Drain
        // returns 1, not 2.
        executor.Post([&] { log.push_back("nested"); });
    });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(executor.Drain(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(executor.Drain(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "nested"}));
}

TEST(MainThreadExecutor, TellsAWaitingFrameLoopThatSomethingWasPosted) {
    MainThreadExecutor executor;
    const auto now = std::chrono::steady_clock::now();
    EXPECT_FALSE(executor.WaitForPost(now));  // nothing queued: back at `until`
    std::thread poster([&] { executor.Post([] {}); });
    // True whether the post lands before or during the wait; the 30 seconds only limit how long a
    // failure takes.
    EXPECT_TRUE(executor.WaitForPost(now + std::chrono::seconds(30)));
    poster.join();
    EXPECT_TRUE(executor.WaitForPost(now));  // still queued until drained
    EXPECT_EQ(executor.Drain(), 1u);
    EXPECT_FALSE(executor.WaitForPost(now));
}
