/*
 * Checks for a new press every frame and plays a copy from the pool at the matching world point.
 */
#include "utils/particles/SetParticlesOnTap.h"

#include "engine/References.h"
#include "engine/Scene.h"
#include "engine/ui/Camera.h"
#include "utils/particles/ParticleForPool.h"
#include "utils/particles/ParticlePool.h"

namespace Utils {

void SetParticlesOnTap::ListReferences(Engine::References& refs) { refs(camera, particlePool); }

void SetParticlesOnTap::OnFrame() {
    Engine::Scene& scene = GetScene();
    // Only a scale of exactly 0 blocks the effect; at 0.5 taps still play.
    if (!scene.GetInput().PrimaryPointerDownThisFrame() || scene.GetTime().TimeScale() == 0.0f)
        return;
    const Engine::Vector2 pointer = scene.GetInput().PointerPosition();
    Engine::Vector3 point = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // A near clip distance of 0.3 adds 0.3 to z only.
    point = point + Engine::Vector3::Forward() * camera->nearClipPlane;
    particlePool->GetFreeParticle().EnableOnPosition(point);
}

}  // namespace Utils
