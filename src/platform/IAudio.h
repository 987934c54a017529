#pragma once
// Sound output: the master listener volume that scales every sound of the app, and one-shot
// sounds that play to their end and may overlap. Main thread only.
#include <memory>
#include <string>

namespace Platform {

// A loaded sound. Implementations derive from it to keep their decoded samples.
class SoundClip {
public:
    explicit SoundClip(std::string name) : _name(std::move(name)) {}
    virtual ~SoundClip() = default;
    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

class IAudio {
public:
    virtual ~IAudio() = default;
    // 0 is silent, 1 full; starts at 1.
    virtual float ListenerVolume() const = 0;
    virtual void SetListenerVolume(float volume) = 0;
    // Reads a sound file; a missing or unreadable file throws AssetLoadError (platform/Errors.h)
    // naming it.
    virtual SoundClipPtr LoadClip(const std::string& path) = 0;
    // Starts the clip once at volumeScale x the listener volume, beside any sound still playing.
    virtual void PlayOneShot(const SoundClipPtr& clip, float volumeScale) = 0;
};

}  // namespace Platform
