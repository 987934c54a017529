#pragma once
// Sound output on SDL audio: WAV clips converted to the device's format at load, one-shots mixed
// in SDL's audio thread and scaled by the listener volume. The voices are shared with that thread
// under SDL's device lock; everything else is main-thread only.
//
// The driver is SDL's choice (SDL_AUDIODRIVER picks one; "dummy" plays into nothing, for tests
// and machines without sound). Failing to open any device throws std::runtime_error.
#include <memory>
#include <string>
#include <vector>

#include "platform/IAudio.h"

namespace Platform {

class SdlAudio : public IAudio {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    float ListenerVolume() const override;
    void SetListenerVolume(float volume) override;
    SoundClipPtr LoadClip(const std::string& path) override;
    void PlayOneShot(const SoundClipPtr& clip, float volumeScale) override;

    // Sounds that have not played to their end yet.
    std::size_t PlayingCount() const;

private:
    struct State;
    static void Mix(void* state, unsigned char* stream, int length);

    std::unique_ptr<State> _state;
};

}  // namespace Platform
