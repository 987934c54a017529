/*
 * Plays short sounds by mixing them in a callback that SDL runs on its own thread. LoadClip turns
 * a WAV file into float stereo samples at the device's rate, so Mix only has to scale and add.
 * PlayOneShot appends a voice, which is a clip with a read position; Mix moves the position on and
 * removes the voice at its end. Voices and listener volume live in State, and the main thread
 * changes them while holding the device lock.
 */
#include "desktop/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/AssetLoadError.h"

namespace Platform {

namespace {

constexpr int Channels = 2;
constexpr int Frequency = 48000;

class SdlClip : public SoundClip {
public:
    SdlClip(std::string name, std::vector<float> samples) : SoundClip(std::move(name)), samples(std::move(samples)) {}
    std::vector<float> samples;  // interleaved stereo at the device frequency
};

// Takes the file name without folder and last extension: "sounds/door.open.wav" gives "door.open".
// The folder is cut first, so a dot in a folder name does no harm.
std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

struct SdlAudio::State {
    struct Voice {
        // Shared ownership keeps the samples alive while they play, even if the caller drops its
        // clip.
        std::shared_ptr<const SdlClip> clip;
        // Index of the next float to play, counting both channels; it never passes the end of the
        // samples.
        std::size_t position;
        float volume;
    };
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec deviceFormat{};
    float listenerVolume = 1;  // written under the device lock
    std::vector<Voice> voices;
};

SdlAudio::SdlAudio() : _state(std::make_unique<State>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("SDL audio cannot start: ") + SDL_GetError());
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Channels;
    wanted.samples = 1024;
    wanted.callback = &SdlAudio::Mix;
    wanted.userdata = _state.get();
    // With 0 as the allowed changes SDL converts to the hardware itself, so the callback gets the
    // float stereo asked for and Mix can rely on it.
    _state->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &_state->deviceFormat, 0);
    if (_state->device == 0) {
        // The text is copied before the subsystem closes, which could change SDL's error. The
        // cleanup is done by hand because the destructor does not run when a constructor throws.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("no audio device: " + error);
    }
    // SDL opens devices paused; the callback starts here.
    SDL_PauseAudioDevice(_state->device, 0);
}

SdlAudio::~SdlAudio() {
    // Closing the device ends the callback, and this must come before _state is freed, since Mix
    // holds a raw pointer to it.
    SDL_CloseAudioDevice(_state->device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs on SDL's audio thread with the device lock held, so it must not take long. The length is in
// bytes: 1024 stereo frames of 4-byte floats are 8192 bytes, or 2048 floats.
void SdlAudio::Mix(void* userdata, unsigned char* stream, int length) {
    auto& state = *static_cast<State*>(userdata);
    auto* out = reinterpret_cast<float*>(stream);
    const std::size_t count = static_cast<std::size_t>(length) / sizeof(float);
    // SDL does not clear the buffer, and the voices below are added to what it holds; without
    // voices this is the silence played.
    std::fill(out, out + count, 0.0f);
    for (auto& voice : state.voices) {
        const auto& samples = voice.clip->samples;
        // A clip of 5000 floats gives 2048, 2048 and then 904 to three such buffers, and is
        // removed after the third.
        const std::size_t n = std::min(count, samples.size() - voice.position);
        // The listener volume is read for each buffer, so a change also affects sounds already
        // playing.
        const float gain = voice.volume * state.listenerVolume;
        for (std::size_t i = 0; i < n; ++i) out[i] += samples[voice.position + i] * gain;
        voice.position += n;
    }
    std::erase_if(state.voices, [](const State::Voice& v) { return v.position >= v.clip->samples.size(); });
}

float SdlAudio::ListenerVolume() const { return _state->listenerVolume; }

void SdlAudio::SetListenerVolume(float volume) {
    SDL_LockAudioDevice(_state->device);
    _state->listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    SDL_UnlockAudioDevice(_state->device);
}

SoundClipPtr SdlAudio::LoadClip(const std::string& path) {
    SDL_AudioSpec clipFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &clipFormat, &buffer, &length)) {
        throw AssetLoadError("cannot load sound '" + path + "': " + SDL_GetError());
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, clipFormat.format, clipFormat.channels, clipFormat.freq, AUDIO_F32SYS, Channels,
                          _state->deviceFormat.freq) < 0) {
        SDL_FreeWAV(buffer);
        throw AssetLoadError("cannot convert sound '" + path + "': " + SDL_GetError());
    }
    // SDL converts in place, so the buffer needs room for the largest stage, which len_mult gives
    // as a factor of the input length.
    std::vector<Uint8> converted(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(converted.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = converted.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        throw AssetLoadError("cannot convert sound '" + path + "': " + SDL_GetError());
    }
    // len_cvt is the real size after conversion: 1000 bytes of 16-bit mono at the device's rate
    // are 500 samples and become 4000 bytes, 1000 floats.
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), converted.data(), samples.size() * sizeof(float));
    return std::make_shared<SdlClip>(BaseName(path), std::move(samples));
}

void SdlAudio::PlayOneShot(const SoundClipPtr& clip, float volumeScale) {
    // The cast gives null for a null clip as well as for one of another class, so both throw.
    auto sdlClip = std::dynamic_pointer_cast<const SdlClip>(clip);
    if (!sdlClip) throw std::invalid_argument("PlayOneShot: not a clip loaded by this audio");
    if (sdlClip->samples.empty()) return;
    // The push may move the vector's storage, which Mix must not be reading meanwhile. Playing a
    // clip again adds a second voice, and the two overlap.
    SDL_LockAudioDevice(_state->device);
    _state->voices.push_back({std::move(sdlClip), 0, volumeScale});
    SDL_UnlockAudioDevice(_state->device);
}

std::size_t SdlAudio::PlayingCount() const {
    SDL_LockAudioDevice(_state->device);
    const std::size_t n = _state->voices.size();
    SDL_UnlockAudioDevice(_state->device);
    return n;
}

}  // namespace Platform
