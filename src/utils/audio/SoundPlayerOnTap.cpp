#include "utils/audio/SoundPlayerOnTap.h"

#include "engine/References.h"
#include "engine/Scene.h"
#include "engine/ui/AudioSource.h"
#include "utils/audio/AudioMuteChanger.h"

namespace Utils {

void SoundPlayerOnTap::OnCreate() {
    // Makes the mute state (and applies the stored one) before anything plays.
    AudioMuteChanger& mute = AudioMuteChanger::Instance();
    mute.SetIsMute(mute.IsMute());
    _audioSource = &Object().RequireComponent<Engine::AudioSource>("AudioSource");
}

void SoundPlayerOnTap::ListReferences(Engine::References& refs) { refs(_audioSource); }

void SoundPlayerOnTap::OnFrame() {
    if (!GetScene().GetInput().PrimaryPointerDownThisFrame()) return;
    _audioSource->PlayOneShot(sound);
}

}  // namespace Utils
