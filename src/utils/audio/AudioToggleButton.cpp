/*
 * Keeps a toggle and its image in step with the shared mute state: a flip goes out through
 * WriteMute, and the mute event comes back to ChangeVolume.
 */
#include "utils/audio/AudioToggleButton.h"

#include "engine/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "utils/audio/AudioMuteChanger.h"

namespace Utils {

namespace {
// Shared by every toggle: it needs nothing of the button.
void WriteMute(bool isOn) { AudioMuteChanger::Instance().SetIsMute(isOn); }
}  // namespace

void AudioToggleButton::OnCreate() {
    _volumeToggle = &Object().RequireComponent<Engine::Toggle>("Toggle");
}

void AudioToggleButton::ListReferences(Engine::References& refs) {
    refs(buttonImage, _volumeToggle);
}

void AudioToggleButton::OnStart() {
    AudioMuteChanger& mute = AudioMuteChanger::Instance();
    ChangeVolume(mute.IsMute());
    // The handler captures this, so it is tied to the button's life token.
    mute.OnVolumeChange.Add(_life.Guard([this](bool isMute) { ChangeVolume(isMute); }));
    // Added after the first ChangeVolume, which therefore cannot reach WriteMute.
    _volumeToggle->OnValueChanged.Add(&WriteMute);
}

void AudioToggleButton::ChangeVolume(bool isMute) {
    _volumeToggle->SetIsOn(isMute);
    buttonImage->sprite = isMute ? volumeOff : volumeOn;
}

}  // namespace Utils
