/*
 * Wraps a task in a coroutine that holds it by value, so the task lives as long as the scene
 * routine awaiting it.
 */
#include "ads/RunDetached.h"

#include "engine/Scene.h"

namespace AD {
namespace {

Engine::Routine Await(Engine::Task<void> task) { co_await task; }

}  // namespace

void RunDetached(Engine::Scene& scene, Engine::Task<void> task) {
    scene.Routines().Start(Await(std::move(task)), nullptr);
}

}  // namespace AD
