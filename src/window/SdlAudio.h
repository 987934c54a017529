#pragma once
// Sound output on SDL audio: WAV clips converted to the device's format at load, one-shots mixed
// in SDL's audio thread and scaled by the listener volume. The voices are shared with that thread
// under SDL's device lock; everything else is main-thread only.
//
// The device is opened when the first sound plays (or by OpenDevice), not when the audio is made:
// a run that plays nothing never starts SDL audio. The driver is SDL's choice (SDL_AUDIODRIVER
// picks one); on a machine with no sound server and no sound card SDL's "dummy" driver is used,
// which plays into nothing, so that no driver prints its failure to find one. When no device can
// be opened at all, sounds play into nothing as well. A Silent audio loads clips the same way
// and never opens a device (the headless modes: nobody listens).
#include <memory>
#include <string>
#include <vector>

#include "platform/IAudio.h"

namespace Platform {

class SdlAudio : public IAudio {
public:
    enum class Output { Device, Silent };
    explicit SdlAudio(Output output = Output::Device);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    float ListenerVolume() const override;
    void SetListenerVolume(float volume) override;
    SoundClipPtr LoadClip(const std::string& path) override;
    void PlayOneShot(const SoundClipPtr& clip, float volumeScale) override;

    // Opens the device now rather than at the first sound. Returns "" when sound goes to a device
    // (or the audio is Silent), else why it could not be opened; sounds then play into nothing.
    std::string OpenDevice();
    bool DeviceOpen() const;

    // Sounds that have not played to their end yet.
    std::size_t PlayingCount() const;

    // Whether this machine has somewhere for sound to go: a sound server's socket or a sound card.
    static bool SoundOutputPresent();

private:
    struct State;
    static void Mix(void* state, unsigned char* stream, int length);

    std::unique_ptr<State> _state;
};

}  // namespace Platform
