#pragma once
// The app's one sound switch. The state is the platform's master listener volume (0 muted, 1 not)
// and is mirrored under "IsMute" in the settings store (1 muted, 0 not) after every write.
//
// The instance is made on first use of Instance(), on the current scene's settings store and
// audio: muted exactly when the store holds 1 under "IsMute", written back through the setter (so
// a first run stores 0). It lives as long as that scene (Engine::SceneSingletons). Every write of
// IsMute sets the volume, stores and raises OnVolumeChange, also when the value does not change.
// Main thread only.
#include "engine/Event.h"

namespace Platform {
class IAudio;
class ISettingsStore;
}  // namespace Platform

namespace Utils {

class AudioMuteChanger {
public:
    static constexpr const char* IsMuteKey = "IsMute";

    // The current scene's instance; made on the first call. Fails when no scene is alive or the
    // scene has no platform services.
    static AudioMuteChanger& Instance();

    bool IsMute() const;
    void SetIsMute(bool value);

    // Raised after every write, with the value written (true: muted).
    Engine::Event<bool> OnVolumeChange;

    AudioMuteChanger(const AudioMuteChanger&) = delete;
    AudioMuteChanger& operator=(const AudioMuteChanger&) = delete;

private:
    AudioMuteChanger(Platform::ISettingsStore& store, Platform::IAudio& audio);

    Platform::ISettingsStore& _store;
    Platform::IAudio& _audio;
};

}  // namespace Utils
