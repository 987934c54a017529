/*
 * Plays a clip at the source's own volume multiplied by the caller's scale.
 */
#include "engine/ui/AudioSource.h"

#include "platform/Services.h"

namespace Engine {

void AudioSource::PlayOneShot(const Platform::SoundClipPtr& clip, float volumeScale) {
    Services().audio.PlayOneShot(clip, volume * volumeScale);
}

}  // namespace Engine
