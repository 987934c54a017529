#pragma once
// The state of a particle effect: where it plays, whether it plays, and the notification when it
// stops. An effect that does not loop stops by itself once it has played for `duration` seconds of
// scaled time (so it stands still at time scale 0). Drawing reads this state; it is not here.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector3.h"

namespace Engine {

class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    // Scene data.
    float duration = 1;
    bool loop = false;
    // The effect's world position.
    Vector3 position{};

    // Raised after the effect has stopped, by itself or by Stop.
    Event<> OnParticleSystemStopped;

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    bool Moving() const override { return _playing; }
    float PlayTime() const { return _time; }

protected:
    void OnFrame() override;

private:
    bool _playing = false;
    float _time = 0;
};

}  // namespace Engine
