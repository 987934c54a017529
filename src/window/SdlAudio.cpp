#include "window/SdlAudio.h"

#include <SDL.h>

#if defined(__linux__)
#include <pthread.h>
#endif

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>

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
    std::size_t closeAfterFrames = 0;  // frames of silence the device plays before it closes
    bool tried = false;                // OpenDevice ran
    bool started = false;              // SDL audio runs and the first device opened
    std::string openError;
    std::thread thread;  // opens and closes the device

    // Shared by the main thread, SDL's audio thread (Mix) and the device's thread.
    mutable std::mutex lock;
    mutable std::condition_variable changed;
    SDL_AudioDeviceID device = 0;  // written by the device's thread once that runs
    bool active = false;           // a device is open, or opening for a voice that waits
    bool closing = false;          // the device is on its way out: Mix moves no voice on
    bool quit = false;
    std::size_t silentFrames = 0;  // frames of nothing played since the last voice ended
    float listenerVolume = 1;
    std::vector<Voice> voices;
};

namespace {

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

void NameThisThread(const char* name) {
#if defined(__linux__)
    pthread_setname_np(pthread_self(), name);
#else
    (void)name;
#endif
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

SdlAudio::SdlAudio(Output output, double closeAfterSilence) : _state(std::make_unique<State>()) {
    _state->output = output;
    _state->closeAfterFrames =
        static_cast<std::size_t>(std::max(0.0, closeAfterSilence) * Frequency);
}

namespace {

// Opens a device (paused) that mixes through Mix; 0 when none can be opened.
SDL_AudioDeviceID OpenSdlDevice(SDL_AudioCallback mix, void* state) {
    SDL_AudioSpec wanted{};
    wanted.freq = Frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Channels;
    // Closing waits for the buffer being played, and the device's thread wakes once a buffer
    // while it runs: about 10 ms a buffer keeps the delay to a sound and that wait short.
    wanted.samples = 512;
    wanted.callback = mix;
    wanted.userdata = state;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device takes, so clips stay at Frequency.
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
}

}  // namespace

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
    // The first device opens here, so that a machine without one is told at once; later ones
    // open on the device's thread.
    const SDL_AudioDeviceID device = OpenSdlDevice(&SdlAudio::Mix, &state);
    if (device == 0) {
        state.openError = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return state.openError;
    }
    state.started = true;
    {
        std::lock_guard<std::mutex> held(state.lock);
        state.device = device;
        state.active = true;
        state.silentFrames = 0;
    }
    SDL_PauseAudioDevice(device, 0);
    state.thread = std::thread([&state] { RunDevice(state); });
    return {};
}

void SdlAudio::RunDevice(State& state) {
    NameThisThread("audio-device");
    std::unique_lock<std::mutex> held(state.lock);
    for (;;) {
        if (state.device == 0) {
            state.changed.wait(held, [&] { return state.quit || !state.voices.empty(); });
            if (state.quit) return;
            held.unlock();
            const SDL_AudioDeviceID device = OpenSdlDevice(&SdlAudio::Mix, &state);
            held.lock();
            if (device == 0) {
                // The device went away meanwhile: these sounds play into nothing, the next one
                // tries again.
                state.voices.clear();
                state.active = false;
                state.changed.notify_all();
                continue;
            }
            state.device = device;
            state.silentFrames = 0;
            held.unlock();
            SDL_PauseAudioDevice(device, 0);
            held.lock();
            continue;
        }
        state.changed.wait(held, [&] {
            return state.quit ||
                   (state.voices.empty() && state.silentFrames >= state.closeAfterFrames);
        });
        state.closing = true;
        const SDL_AudioDeviceID device = state.device;
        held.unlock();
        // Waits for SDL's audio thread to end, which may be waiting for the lock in Mix.
        SDL_CloseAudioDevice(device);
        held.lock();
        state.device = 0;
        state.closing = false;
        // A voice that came while the device closed opens the next one.
        state.active = !state.quit && !state.voices.empty();
        state.changed.notify_all();
        if (state.quit) return;
    }
}

bool SdlAudio::DeviceOpen() const {
    std::lock_guard<std::mutex> held(_state->lock);
    return _state->active;
}

bool SdlAudio::AwaitDeviceClosed(double seconds) const {
    std::unique_lock<std::mutex> held(_state->lock);
    return _state->changed.wait_for(held, std::chrono::duration<double>(seconds),
                                    [&] { return !_state->active; });
}

SdlAudio::~SdlAudio() {
    State& state = *_state;
    if (!state.started) return;
    {
        std::lock_guard<std::mutex> held(state.lock);
        state.quit = true;
    }
    state.changed.notify_all();
    state.thread.join();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Mix(void* userdata, unsigned char* stream, int length) {
    auto& state = *static_cast<State*>(userdata);
    auto* out = reinterpret_cast<float*>(stream);
    const std::size_t count = static_cast<std::size_t>(length) / sizeof(float);
    std::fill(out, out + count, 0.0f);
    std::lock_guard<std::mutex> held(state.lock);
    if (state.closing) return;
    for (auto& voice : state.voices) {
        const auto& samples = voice.clip->samples;
        const std::size_t n = std::min(count, samples.size() - voice.position);
        const float gain = voice.volume * state.listenerVolume;
        for (std::size_t i = 0; i < n; ++i) out[i] += samples[voice.position + i] * gain;
        voice.position += n;
    }
    std::erase_if(state.voices,
                  [](const State::Voice& v) { return v.position >= v.clip->samples.size(); });
    if (!state.voices.empty()) {
        state.silentFrames = 0;
        return;
    }
    const bool wasDue = state.silentFrames >= state.closeAfterFrames;
    state.silentFrames += count / Channels;
    if (!wasDue && state.silentFrames >= state.closeAfterFrames) state.changed.notify_all();
}

float SdlAudio::ListenerVolume() const {
    std::lock_guard<std::mutex> held(_state->lock);
    return _state->listenerVolume;
}

void SdlAudio::SetListenerVolume(float volume) {
    std::lock_guard<std::mutex> held(_state->lock);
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
    State& state = *_state;
    if (!state.started) return;  // no device: into nothing
    {
        std::lock_guard<std::mutex> held(state.lock);
        state.voices.push_back({std::move(sdlClip), 0, volumeScale});
        state.active = true;
        state.silentFrames = 0;
    }
    state.changed.notify_all();
}

std::size_t SdlAudio::PlayingCount() const {
    std::lock_guard<std::mutex> held(_state->lock);
    return _state->voices.size();
}

}  // namespace Platform
