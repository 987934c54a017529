#include "window/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/Errors.h"

namespace Platform {

namespace {

constexpr int Channels = 2;
constexpr int Frequency = 48000;

class SdlClip : public SoundClip {
public:
    SdlClip(std::string name, std::vector<float> samples)
        : SoundClip(std::move(name)), samples(std::move(samples)) {}
    std::vector<float> samples;  // interleaved stereo at the device frequency
};

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

struct SdlAudio::State {
    struct Voice {
        std::shared_ptr<const SdlClip> clip;
        std::size_t position;
        float volume;
    };
    Output output = Output::Device;
    bool tried = false;  // OpenDevice ran
    std::string openError;
    SDL_AudioDeviceID device = 0;
    float listenerVolume = 1;  // written under the device lock
    std::vector<Voice> voices;
};

namespace {

// The device lock, or nothing while no device runs (then only the main thread touches the state).
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : _device(device) {
        if (_device) SDL_LockAudioDevice(_device);
    }
    ~DeviceLock() {
        if (_device) SDL_UnlockAudioDevice(_device);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID _device;
};

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

bool SdlAudio::SoundOutputPresent() {
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string dir = runtime;
        if (Exists(dir + "/pulse/native") || Exists(dir + "/pipewire-0")) return true;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        if (entry.path().filename().string().starts_with("pcmC")) return true;
    }
    return false;
}

SdlAudio::SdlAudio(Output output) : _state(std::make_unique<State>()) { _state->output = output; }

std::string SdlAudio::OpenDevice() {
    State& state = *_state;
    if (state.output == Output::Silent || state.tried) return state.openError;
    state.tried = true;
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    if ((!chosen || !*chosen) && !SoundOutputPresent()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        state.openError = std::string("SDL audio cannot start: ") + SDL_GetError();
        return state.openError;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Channels;
    // Closing waits for the buffer being played, and the device's thread wakes once a buffer even
    // when it plays silence: about 10 ms a buffer keeps the delay to a sound and that wait short,
    // and the idle wake-ups few (smaller buffers into nothing made an idle window cost more).
    wanted.samples = 512;
    wanted.callback = &SdlAudio::Mix;
    wanted.userdata = _state.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device takes, so clips stay at Frequency.
    state.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (state.device == 0) {
        state.openError = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return state.openError;
    }
    SDL_PauseAudioDevice(state.device, 0);
    return {};
}

bool SdlAudio::DeviceOpen() const { return _state->device != 0; }

SdlAudio::~SdlAudio() {
    if (_state->device == 0) return;
    SDL_CloseAudioDevice(_state->device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Mix(void* userdata, unsigned char* stream, int length) {
    auto& state = *static_cast<State*>(userdata);
    auto* out = reinterpret_cast<float*>(stream);
    const std::size_t count = static_cast<std::size_t>(length) / sizeof(float);
    std::fill(out, out + count, 0.0f);
    for (auto& voice : state.voices) {
        const auto& samples = voice.clip->samples;
        const std::size_t n = std::min(count, samples.size() - voice.position);
        const float gain = voice.volume * state.listenerVolume;
        for (std::size_t i = 0; i < n; ++i) out[i] += samples[voice.position + i] * gain;
        voice.position += n;
    }
    std::erase_if(state.voices,
                  [](const State::Voice& v) { return v.position >= v.clip->samples.size(); });
}

float SdlAudio::ListenerVolume() const { return _state->listenerVolume; }

void SdlAudio::SetListenerVolume(float volume) {
    DeviceLock lock(_state->device);
    _state->listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

SoundClipPtr SdlAudio::LoadClip(const std::string& path) {
    SDL_AudioSpec clipFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &clipFormat, &buffer, &length)) {
        throw AssetLoadError("cannot load sound '" + path + "': " + SDL_GetError());
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, clipFormat.format, clipFormat.channels, clipFormat.freq,
                          AUDIO_F32SYS, Channels, Frequency) < 0) {
        SDL_FreeWAV(buffer);
        throw AssetLoadError("cannot convert sound '" + path + "': " + SDL_GetError());
    }
    std::vector<Uint8> converted(static_cast<std::size_t>(length) *
                                 static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(converted.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = converted.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        throw AssetLoadError("cannot convert sound '" + path + "': " + SDL_GetError());
    }
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), converted.data(), samples.size() * sizeof(float));
    return std::make_shared<SdlClip>(BaseName(path), std::move(samples));
}

void SdlAudio::PlayOneShot(const SoundClipPtr& clip, float volumeScale) {
    auto sdlClip = std::dynamic_pointer_cast<const SdlClip>(clip);
    if (!sdlClip) throw std::invalid_argument("PlayOneShot: not a clip loaded by this audio");
    if (sdlClip->samples.empty() || _state->output == Output::Silent) return;
    OpenDevice();
    if (_state->device == 0) return;  // no device: into nothing
    DeviceLock lock(_state->device);
    _state->voices.push_back({std::move(sdlClip), 0, volumeScale});
}

std::size_t SdlAudio::PlayingCount() const {
    DeviceLock lock(_state->device);
    return _state->voices.size();
}

}  // namespace Platform
