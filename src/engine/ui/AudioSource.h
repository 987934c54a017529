#pragma once
// Plays sounds for its object through the platform's audio, scaled by its own volume.
#include "engine/Component.h"
#include "platform/IAudio.h"

namespace Engine {

class AudioSource : public ComponentOf<AudioSource> {
public:
    // Scene data.
    float volume = 1;

    // Starts the clip once, beside sounds still playing.
    void PlayOneShot(const Platform::SoundClipPtr& clip, float volumeScale = 1);
};

}  // namespace Engine
