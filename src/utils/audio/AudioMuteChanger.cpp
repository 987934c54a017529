/*
 * Keeps mute as a listener volume of 0 or 1; the stored copy is read only in the constructor.
 */
#include "utils/audio/AudioMuteChanger.h"

#include <memory>

#include "engine/Scene.h"
#include "platform/Services.h"

namespace Utils {

AudioMuteChanger& AudioMuteChanger::Instance() {
    return Engine::SceneSingletons::Current("AudioMuteChanger")
        .Get<AudioMuteChanger>([](Engine::Scene& scene) {
            Platform::Services& services = scene.Services();
            // The constructor is private, so std::make_unique could not call it.
            return std::unique_ptr<AudioMuteChanger>(
                new AudioMuteChanger(services.settings, services.audio));
        });
}

AudioMuteChanger::AudioMuteChanger(Platform::ISettingsStore& store, Platform::IAudio& audio)
    : _store(store), _audio(audio) {
    SetIsMute(_store.HasKey(IsMuteKey) && _store.GetInt(IsMuteKey) == 1);
}

bool AudioMuteChanger::IsMute() const { return _audio.ListenerVolume() == 0.0f; }

void AudioMuteChanger::SetIsMute(bool value) {
    // Set before the event is raised, so a handler that calls IsMute() already gets the new state.
    _audio.SetListenerVolume(value ? 0.0f : 1.0f);
    _store.SetInt(IsMuteKey, value ? 1 : 0);
    OnVolumeChange.Raise(value);
}

}  // namespace Utils
