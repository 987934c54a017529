#pragma once
// Audio that plays nothing and records what was played, with the listener volume at that moment.
// LoadClip reads real files: a missing file is the same AssetLoadError as on the desktop.
#include <string>
#include <vector>

#include "platform/IAudio.h"

namespace Platform {

class FakeAudio : public IAudio {
public:
    struct Play {
        std::string clip;
        float volumeScale;
        float listenerVolume;
    };

    float ListenerVolume() const override { return _volume; }
    void SetListenerVolume(float volume) override { _volume = volume; }
    SoundClipPtr LoadClip(const std::string& path) override;
    void PlayOneShot(const SoundClipPtr& clip, float volumeScale) override;

    const std::vector<Play>& Plays() const { return _plays; }

private:
    float _volume = 1;
    std::vector<Play> _plays;
};

}  // namespace Platform
