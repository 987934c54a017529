#pragma once
// Starts a task that nobody waits for, as a routine of the scene that belongs to no object (so
// it is not dropped when some object goes inactive). It runs at once up to its first wait; an
// error that ends it goes to the handler of unobserved failures, which logs it.
#include "engine/Routine.h"

namespace Engine {
class Scene;
}

namespace AD {

void RunDetached(Engine::Scene& scene, Engine::Task<void> task);

}  // namespace AD
