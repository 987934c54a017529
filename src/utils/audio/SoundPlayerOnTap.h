#pragma once
// Plays a short sound at every tap anywhere on the screen, through the audio source on its own
// object; taps in consecutive frames overlap. The mute switch silences it through the listener
// volume; the time scale is not consulted.
#include "engine/Component.h"
#include "platform/IAudio.h"

namespace Engine {
class AudioSource;
}

namespace Utils {

class SoundPlayerOnTap : public Engine::ComponentOf<SoundPlayerOnTap> {
public:
    // Scene data.
    Platform::SoundClipPtr sound;

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::AudioSource* _audioSource = nullptr;
};

}  // namespace Utils
