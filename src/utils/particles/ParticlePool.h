#pragma once
// Reusable copies of one tap effect. Made on creation (startPoolSize of them) as children of the
// pool's object; a pool that runs dry makes one more, so the number of copies only grows. Idle
// copies wait, inactive, in a first-in-first-out queue: the copy that stopped first is reused
// first. A copy returns by itself when its effect stops.
#include <deque>

#include "engine/Component.h"

namespace Utils {

class ParticleForPool;

class ParticlePool : public Engine::ComponentOf<ParticlePool> {
public:
    // Scene data.
    ParticleForPool* particlePrefab = nullptr;
    int startPoolSize = 5;
    // What creation holds the two to (and the scene loader before it): "" when they do.
    static std::string PrefabProblem(const ParticlePool& pool);

    // An idle copy, still inactive; the caller owns it until its effect stops.
    ParticleForPool& GetFreeParticle();

    std::size_t IdleCount() const { return _pool.size(); }

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;

private:
    void InstantiateAndPush();
    void PushToQueuePool(ParticleForPool* particle);

    std::deque<ParticleForPool*> _pool;
};

}  // namespace Utils
