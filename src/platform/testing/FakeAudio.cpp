/*
 * Makes clips that carry only a name taken from a real file's path, and logs plays in call order.
 */
#include "platform/testing/FakeAudio.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/Errors.h"

namespace Platform {

SoundClipPtr FakeAudio::LoadClip(const std::string& path) {
    std::error_code ec;
    // The error_code overload returns false where a lookup fails, so an unreadable path or a
    // directory also ends in AssetLoadError, not filesystem_error.
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw AssetLoadError("cannot load sound '" + path + "': no such file");
    }
    // The clip is named by the file name without folder or last extension: "sounds/click.wav"
    // gives "click".
    return std::make_shared<SoundClip>(std::filesystem::path(path).stem().string());
}

void FakeAudio::PlayOneShot(const SoundClipPtr& clip, float volumeScale) {
    if (!clip) throw std::invalid_argument("PlayOneShot: no clip");
    _plays.push_back({clip->Name(), volumeScale, _volume});
}

}  // namespace Platform
