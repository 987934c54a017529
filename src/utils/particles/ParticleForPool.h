#pragma once
// One pooled copy of a tap effect: plays its particle system at a point and, when the effect has
// stopped, deactivates its object and announces itself so that its pool takes it back.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector3.h"

namespace Engine {
class ParticleSystem;
}

namespace Utils {

class ParticleForPool : public Engine::ComponentOf<ParticleForPool> {
public:
    Engine::Event<ParticleForPool*> OnParticleSystemStoppedEvent;

    // Moves the effect to the world point, activates the object, then plays.
    void EnableOnPosition(Engine::Vector3 position);

    Engine::ParticleSystem& System() const { return *_particleSystem; }

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;

private:
    void OnParticleSystemStopped();

    Engine::ParticleSystem* _particleSystem = nullptr;
};

}  // namespace Utils
