/*
 * Counts scaled frame time while an effect plays and ends a non-looping one when its duration is
 * reached.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/Scene.h"

namespace Engine {

void ParticleSystem::Play() {
    _playing = true;
    _time = 0;
}

void ParticleSystem::Stop() {
    if (!_playing) return;
    // Cleared before raising, so a handler sees the effect stopped and may call Play again.
    _playing = false;
    OnParticleSystemStopped.Raise();
}

void ParticleSystem::OnFrame() {
    if (!_playing) return;
    _time += GetScene().GetTime().DeltaTime();
    if (!loop && _time >= duration) Stop();
}

}  // namespace Engine
