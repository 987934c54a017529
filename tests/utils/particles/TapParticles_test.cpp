/*
 * Drives taps through a small scene and checks how the particle pool lends out, takes back and
 * places its effect copies. Build wires a template effect, the pool, a camera and the tap
 * component together and runs one zero-length frame; a test then taps through the scene driver and
 * reads the outcome from the pool object's children, where an active child counts as playing.
 * Build has to come first in a test, since pool and camera are null until then.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ParticleSystem.h"
#include "support/SceneDriver.h"
#include "support/TestWorld.h"
#include "utils/particles/ParticleForPool.h"
#include "utils/particles/ParticlePool.h"
#include "utils/particles/SetParticlesOnTap.h"

using namespace Utils;
using Engine::Vector3;

namespace {

class TapParticlesTest : public ::testing::Test {
protected:
    void Build(int startPoolSize) {
        auto& effect = scene.CreateTemplate("sparkle");
        effect.AddComponent<Engine::ParticleSystem>().duration = 0.5f;
        auto& prefab = effect.AddComponent<ParticleForPool>();
        auto& poolObject = scene.CreateObject("pool");
        pool = &poolObject.AddComponent<ParticlePool>();
        pool->particlePrefab = &prefab;
        pool->startPoolSize = startPoolSize;
        camera = &scene.CreateObject("camera").AddComponent<Engine::Camera>();
        auto& tapper = scene.CreateObject("tapper").AddComponent<SetParticlesOnTap>();
        tapper.camera = camera;
        tapper.particlePool = pool;
        scene.Frame(0);
    }
    void Tap(Engine::Vector2 at) { drive.TapAt(at, 0.01f); }
    std::size_t Copies() const { return pool->Object().ChildCount(); }
    // Lists the copies in child order, not in the order they were tapped.
    std::vector<Engine::GameObject*> Playing() const {
        std::vector<Engine::GameObject*> out;
        for (const auto& c : pool->Object().Children()) {
            if (c->ActiveSelf()) out.push_back(c.get());
        }
        return out;
    }
    Engine::ParticleSystem& SystemOf(Engine::GameObject& o) {
        return *o.GetComponent<Engine::ParticleSystem>();
    }

    TestSupport::TestWorld world;
    // Members are destroyed in reverse order, so the scene goes before the world that made it; the
    // reference and the driver below bind to it and must stay declared after it.
    std::unique_ptr<Engine::Scene> ownScene = world.NewScene({1000, 2000});
    Engine::Scene& scene = *ownScene;
    TestSupport::SceneDriver drive{scene};
    ParticlePool* pool = nullptr;
    Engine::Camera* camera = nullptr;
};

}  // namespace

TEST_F(TapParticlesTest, PoolGrowsByOneWhenDryAndKeepsEveryCopy) {
    Build(5);
    EXPECT_EQ(Copies(), 5u);
    EXPECT_EQ(pool->IdleCount(), 5u);
    EXPECT_TRUE(Playing().empty());
    // Five taps use up the five idle copies and the sixth finds none, so the pool makes one more.
    for (int i = 0; i < 6; ++i) Tap({100.0f * i, 100});
    EXPECT_EQ(Copies(), 6u);
    EXPECT_EQ(Playing().size(), 6u);
    EXPECT_EQ(pool->IdleCount(), 0u);
    scene.Frame(0.6f);  // every effect has run its course
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(pool->IdleCount(), 6u);
    Tap({1, 1});
    EXPECT_EQ(Copies(), 6u);
}

TEST_F(TapParticlesTest, EmptyPoolMakesItsFirstCopyOnTheFirstTap) {
    Build(0);
    EXPECT_EQ(Copies(), 0u);
    Tap({500, 1000});
    EXPECT_EQ(Copies(), 1u);
    EXPECT_EQ(Playing().size(), 1u);
}

TEST_F(TapParticlesTest, NoEffectWhileTimeStandsStill) {
    Build(2);
    scene.GetTime().SetTimeScale(0);
    Tap({500, 1000});
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(pool->IdleCount(), 2u);
}

TEST_F(TapParticlesTest, CopiesAreReusedOldestStoppedFirst) {
    Build(2);
    Tap({10, 10});
    Tap({20, 20});
    auto playing = Playing();
    ASSERT_EQ(playing.size(), 2u);
    Engine::GameObject* a = playing[0];
    Engine::GameObject* b = playing[1];
    // Idle copies queue in stopping order, a then b, so the next tap takes a; once a stops again
    // the queue is b, a and the tap after that takes b.
    SystemOf(*a).Stop();
    SystemOf(*b).Stop();
    Tap({30, 30});
    EXPECT_EQ(Playing(), (std::vector<Engine::GameObject*>{a}));
    SystemOf(*a).Stop();  // a goes to the back, behind b
    Tap({40, 40});
    EXPECT_EQ(Playing(), (std::vector<Engine::GameObject*>{b}));
}

TEST_F(TapParticlesTest, EffectPlaysAtTheTappedPointInFrontOfTheCamera) {
    Build(1);
    camera->position = {1, 2, -10};
    camera->orthographicSize = 5;  // 2000 canvas units are 10 world units
    camera->nearClipPlane = 0.3f;
    Tap({750, 1500});
    auto playing = Playing();
    ASSERT_EQ(playing.size(), 1u);
    const Vector3 p = SystemOf(*playing[0]).position;
    // The canvas centre is (500, 1000), so the tap is 250 right and 500 up; at 0.005 world units
    // each, the point is (2.25, 4.5, -9.7).
    EXPECT_FLOAT_EQ(p.x, 1 + 250 * 0.005f);
    EXPECT_FLOAT_EQ(p.y, 2 + 500 * 0.005f);
    EXPECT_FLOAT_EQ(p.z, -10 + 0.3f);
    EXPECT_TRUE(SystemOf(*playing[0]).IsPlaying());
}
