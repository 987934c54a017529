#pragma once
// Plays a pooled tap effect at every tap on the screen, unless time stands still (time scale 0,
// while a full-screen ad shows). The tap's screen point is turned into a world point by the
// camera and moved the camera's near clip distance along the world forward axis (0, 0, 1).
#include "engine/Component.h"

namespace Engine {
class Camera;
}

namespace Utils {

class ParticlePool;

class SetParticlesOnTap : public Engine::ComponentOf<SetParticlesOnTap> {
public:
    // Scene data.
    Engine::Camera* camera = nullptr;
    ParticlePool* particlePool = nullptr;

    void ListReferences(Engine::References& refs) override;

protected:
    void OnFrame() override;
};

}  // namespace Utils
