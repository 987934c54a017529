/*
 * Fills a queue with inactive copies of the prefab and lends them out: taking one pops the front,
 * and its stopped event pushes it on at the back. A lent copy is absent from the queue, so it is
 * not handed out twice.
 */
#include "utils/particles/ParticlePool.h"

#include <stdexcept>

#include "engine/References.h"
#include "engine/Scene.h"
#include "utils/particles/ParticleForPool.h"

namespace Utils {

std::string ParticlePool::PrefabProblem(const ParticlePool& pool) {
    if (pool.particlePrefab || pool.startPoolSize <= 0) return {};
    return "particlePrefab names no ParticleForPool to make the " +
           std::to_string(pool.startPoolSize) + " copies of startPoolSize from";
}

void ParticlePool::OnCreate() {
    if (const std::string problem = PrefabProblem(*this); !problem.empty())
        throw std::logic_error("ParticlePool on '" + Object().Path() + "': " + problem);
    // Copying a pool component would copy the queue's pointers too; clearing leaves only the
    // copies made below.
    _pool.clear();
    for (int i = 0; i < startPoolSize; ++i) InstantiateAndPush();
}

void ParticlePool::ListReferences(Engine::References& refs) { refs(particlePrefab).Runtime(_pool); }

void ParticlePool::InstantiateAndPush() {
    // Reached without a prefab when startPoolSize is 0, which PrefabProblem accepts; the first
    // GetFreeParticle then throws here.
    if (!particlePrefab)
        throw std::logic_error("ParticlePool on '" + Object().Path() + "' has no particlePrefab");
    Engine::GameObject& copy = GetScene().Instantiate(particlePrefab->Object(), Object());
    auto& particle = copy.RequireComponent<ParticleForPool>("ParticleForPool");
    // Copies are children of this pool and live as long as it does.
    particle.OnParticleSystemStoppedEvent.Add([this](ParticleForPool* p) { PushToQueuePool(p); });
    PushToQueuePool(&particle);
}

void ParticlePool::PushToQueuePool(ParticleForPool* particle) {
    _pool.push_back(particle);
    particle->Object().SetActive(false);
}

ParticleForPool& ParticlePool::GetFreeParticle() {
    // The new copy goes through the queue, so front() is valid below.
    if (_pool.empty()) InstantiateAndPush();
    ParticleForPool* particle = _pool.front();
    _pool.pop_front();
    return *particle;
}

}  // namespace Utils
