#pragma once
// Sound output on SDL audio: WAV clips converted to the device's format at load, one-shots mixed
// in SDL's audio thread and scaled by the listener volume. The voices are shared with that thread
// (and with the device's own thread, below) under a lock of the audio's own; everything else is
// main-thread only.
//
// SDL audio starts when the first sound plays (or at OpenDevice), not when the audio is made: a
// run that plays nothing never starts it. The driver is SDL's choice (SDL_AUDIODRIVER picks one);
// on a machine with no sound server and no sound card SDL's "dummy" driver is used, which plays
// into nothing, so that no driver prints its failure to find one. When the first device cannot be
// opened, sounds play into nothing as well. A Silent audio loads clips the same way and never
// opens a device (the headless modes: nobody listens).
//
// An open device wakes its thread for every buffer even while paused, so the device is closed
// once it has played closeAfterSilence seconds of nothing, and the next sound opens it again.
// Both happen on a thread of the audio's own, so a frame never waits on the device: a sound
// waits in the voices until the device runs and then plays from its first sample, and while the
// device is being closed the mixer plays silence without moving any voice on, so that no sample
// goes into a device on its way out. The device closes on silence, so there is no click.
#include <memory>
#include <string>
#include <vector>

#include "platform/IAudio.h"

namespace Platform {

class SdlAudio : public IAudio {
public:
    enum class Output { Device, Silent };
    explicit SdlAudio(Output output = Output::Device, double closeAfterSilence = 2.0);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    float ListenerVolume() const override;
    void SetListenerVolume(float volume) override;
    SoundClipPtr LoadClip(const std::string& path) override;
    void PlayOneShot(const SoundClipPtr& clip, float volumeScale) override;

    // Starts SDL audio and opens the device now rather than at the first sound (it closes again
    // after its silence). Returns "" when sound goes to a device (or the audio is Silent), else
    // why it could not be opened; sounds then play into nothing.
    std::string OpenDevice();
    // Whether a device is open, or being opened for a sound that waits; false once it closed
    // after its silence, and while sounds play into nothing.
    bool DeviceOpen() const;
    // Waits until no device is open (none is open or opening, or it closed after its silence),
    // at most `seconds`; whether none is.
    bool AwaitDeviceClosed(double seconds) const;

    // Sounds that have not played to their end yet (those waiting for the device included).
    std::size_t PlayingCount() const;

    // Whether this machine has somewhere for sound to go: a sound server's socket or a sound card.
    static bool SoundOutputPresent();

private:
    struct State;
    static void Mix(void* state, unsigned char* stream, int length);
    static void RunDevice(State& state);

    std::unique_ptr<State> _state;
};

}  // namespace Platform
