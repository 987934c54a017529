/*
 * Runs one effect from start to stop and passes itself to the listeners of its own event when the
 * particle system has stopped.
 */
#include "utils/particles/ParticleForPool.h"

#include "engine/References.h"
#include "engine/ui/ParticleSystem.h"

namespace Utils {

void ParticleForPool::OnCreate() {
    _particleSystem = &Object().RequireComponent<Engine::ParticleSystem>("ParticleSystem");
    // The system lives on the same object: the handler never outlives this component.
    _particleSystem->OnParticleSystemStopped.Add([this] { OnParticleSystemStopped(); });
}

void ParticleForPool::ListReferences(Engine::References& refs) { refs(_particleSystem); }

void ParticleForPool::EnableOnPosition(Engine::Vector3 position) {
    _particleSystem->position = position;
    Object().SetActive(true);
    _particleSystem->Play();
}

void ParticleForPool::OnParticleSystemStopped() {
    // Deactivated before the event, so a handler that starts this copy again is not undone here.
    Object().SetActive(false);
    OnParticleSystemStoppedEvent.Raise(this);
}

}  // namespace Utils
