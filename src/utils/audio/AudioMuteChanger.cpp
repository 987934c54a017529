#include "utils/audio/AudioMuteChanger.h"

#include <memory>
#include <stdexcept>

#include "platform/IAudio.h"
#include "platform/ISettingsStore.h"

namespace Utils {

namespace {
struct Binding {
    Platform::ISettingsStore* store = nullptr;
    Platform::IAudio* audio = nullptr;
    std::unique_ptr<AudioMuteChanger> instance;
};
Binding& TheBinding() {
    static Binding binding;
    return binding;
}
}  // namespace

void AudioMuteChanger::Bind(Platform::ISettingsStore& store, Platform::IAudio& audio) {
    TheBinding().store = &store;
    TheBinding().audio = &audio;
}

void AudioMuteChanger::Reset() { TheBinding().instance.reset(); }

AudioMuteChanger& AudioMuteChanger::Instance() {
    Binding& b = TheBinding();
    if (!b.instance) {
        if (!b.store || !b.audio) {
            throw std::logic_error("AudioMuteChanger used before a settings store and audio were bound");
        }
        b.instance.reset(new AudioMuteChanger(*b.store, *b.audio));
    }
    return *b.instance;
}

AudioMuteChanger::AudioMuteChanger(Platform::ISettingsStore& store, Platform::IAudio& audio)
    : _store(store), _audio(audio) {
    SetIsMute(_store.HasKey(IsMuteKey) && _store.GetInt(IsMuteKey) == 1);
}

bool AudioMuteChanger::IsMute() const { return _audio.ListenerVolume() == 0.0f; }

void AudioMuteChanger::SetIsMute(bool value) {
    _audio.SetListenerVolume(value ? 0.0f : 1.0f);
    _store.SetInt(IsMuteKey, value ? 1 : 0);
    OnVolumeChange.Raise(value);
}

}  // namespace Utils
