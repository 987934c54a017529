/*
 * Checks that per-scene instances are made on first use, found again by type, hidden while a newer
 * scene is current, and destroyed after the scene's components. CurrentCounter reaches an instance
 * through whichever scene is current on the thread, while Singletons() addresses one given scene.
 * The helper types write to a log owned by the test, so the order of destruction can be compared
 * as text.
 */
#include "engine/SceneSingletons.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Scene.h"

using Engine::Scene;
using Engine::SceneSingletons;

namespace {

// A single instance that knows its scene and says when it goes.
struct Counter {
    Counter(Scene& s, std::vector<std::string>* l) : scene(&s), log(l) {}
    ~Counter() {
        if (log) log->push_back("counter gone");
    }
    Scene* scene;
    std::vector<std::string>* log;
    int value = 0;
};
struct Other {
    explicit Other(std::vector<std::string>* l) : log(l) {}
    ~Other() {
        if (log) log->push_back("other gone");
    }
    std::vector<std::string>* log;
};

// The factory runs just when the current scene has no Counter yet. A log passed on a later call is
// therefore ignored, and the existing instance keeps the one it was made with.
Counter& CurrentCounter(std::vector<std::string>* log = nullptr) {
    return SceneSingletons::Current("Counter").Get<Counter>(
        [log](Scene& scene) { return std::make_unique<Counter>(scene, log); });
}

// A component that reaches the current scene's counter while it is destroyed.
struct ReadsOnDestroy : Engine::ComponentOf<ReadsOnDestroy> {
    std::vector<std::string>* log = nullptr;
    ~ReadsOnDestroy() override {
        // Runs while the scene is being destroyed, so it needs that scene to be still current and
        // its Counter still alive.
        log->push_back("component gone, counter " + std::to_string(CurrentCounter().value));
    }
};

}  // namespace

TEST(SceneSingletons, OnePerTypeAndSceneMadeOnFirstUseAndTheNewestSceneIsCurrent) {
    Scene first(nullptr);
    EXPECT_EQ(first.Singletons().Find<Counter>(), nullptr);
    Counter& mine = CurrentCounter();
    EXPECT_EQ(mine.scene, &first);
    EXPECT_EQ(&CurrentCounter(), &mine);
    EXPECT_EQ(first.Singletons().Find<Counter>(), &mine);
    EXPECT_EQ(first.Singletons().Find<Other>(), nullptr);
    mine.value = 7;
    {
        Scene second(nullptr);
        EXPECT_EQ(&SceneSingletons::Current("test").GetScene(), &second);
        EXPECT_EQ(CurrentCounter().value, 0);
        EXPECT_EQ(CurrentCounter().scene, &second);
    }
    EXPECT_EQ(&CurrentCounter(), &mine);
    EXPECT_EQ(mine.value, 7);
}

TEST(SceneSingletons, AGoneSceneLeavesNothingForTheNext) {
    {
        Scene scene(nullptr);
        CurrentCounter().value = 3;
    }
    Scene next(nullptr);
    EXPECT_EQ(CurrentCounter().value, 0);
    // An older scene that goes first leaves the newer one current, with its own instances.
    auto older = std::make_unique<Scene>(nullptr);
    Scene newer(nullptr);
    CurrentCounter().value = 4;
    older.reset();
    EXPECT_EQ(CurrentCounter().scene, &newer);
    EXPECT_EQ(CurrentCounter().value, 4);
}

TEST(SceneSingletons, GoAfterTheComponentsTheNewestFirst) {
    // Declared outside the scene's block because the destructors write to it.
    std::vector<std::string> log;
    {
        Scene scene(nullptr);
        scene.CreateObject("reader").AddComponent<ReadsOnDestroy>().log = &log;
        // This first call has to carry the log: the component's destructor calls CurrentCounter
        // with null and gets this same instance.
        CurrentCounter(&log).value = 5;
        // Made after the Counter, so it is destroyed before it.
        scene.Singletons().Get<Other>([&log](Scene&) { return std::make_unique<Other>(&log); });
    }
    EXPECT_EQ(
        log, (std::vector<std::string>{"component gone, counter 5", "other gone", "counter gone"}));
}

TEST(SceneSingletons, MisuseAndFailedMakingAreClearErrors) {
    try {
        CurrentCounter();
        ADD_FAILURE() << "no error without a scene";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Counter used with no scene alive on this thread");
    }
    Scene scene(nullptr);
    // Two attempts after two calls show that a failed factory stores nothing and the next Get
    // tries again.
    int attempts = 0;
    const auto failing = [&](Scene&) -> std::unique_ptr<Counter> {
        ++attempts;
        throw std::runtime_error("not now");
    };
    EXPECT_THROW(scene.Singletons().Get<Counter>(failing), std::runtime_error);
    EXPECT_EQ(scene.Singletons().Find<Counter>(), nullptr);
    EXPECT_THROW(scene.Singletons().Get<Counter>(failing), std::runtime_error);
    EXPECT_EQ(attempts, 2);
    // Another thread has no scene of its own and does not reach this one.
    std::string elsewhere;
    // The exception is caught inside the thread, since one leaving it would end the process. The
    // join makes reading elsewhere afterwards race-free.
    std::thread([&] {
        try {
            SceneSingletons::Current("Counter");
        } catch (const std::logic_error& e) {
            elsewhere = e.what();
        }
    }).join();
    EXPECT_EQ(elsewhere, "Counter used with no scene alive on this thread");
}
