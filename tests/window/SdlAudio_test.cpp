// The desktop audio behind the mute switch, on SDL's dummy driver (plays into nothing), and on its
// disk driver (writes what the device plays into a file) where what was heard matters.
#include "window/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Scene.h"
#include "platform/Errors.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/TestWorld.h"
#include "utils/audio/AudioMuteChanger.h"

namespace {

// A mono 16-bit PCM WAV file of the given length in seconds, at 22050 Hz (the device converts).
void WriteWav(const std::string& path, float seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream f(path, std::ios::binary);
    // Copies the value's bytes as they lie in memory. WAV wants the low byte first, which is the
    // order on a little-endian host.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 more header bytes and two bytes per sample.
    // A 5 second clip has 110250 samples, so 220536 is written.
    u32(36 + samples * 2);
    f.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes long: format 1 (PCM), one channel, sample rate, bytes per
    // second, bytes per frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(samples * 2);
    // A sawtooth that repeats every 100 samples and peaks at 99 * 300 = 29700, inside the signed
    // 16-bit range.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 100) * 300));
}

// A stereo 16-bit PCM WAV file at the device's own rate (48 kHz), so that loading only turns each
// sample into a float (by 1/32768, exactly): `frames` frames, none of them zero, from `seed`.
// Returns the samples the device should play.
std::vector<float> WriteDeviceRateWav(const std::string& path, std::uint32_t frames, int seed) {
    const std::uint32_t rate = 48000;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // A frame is two channels of two bytes, so 2400 frames give 9600 data bytes and a size of
    // 9636.
    u32(36 + frames * 4);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    f.write("data", 4);
    u32(frames * 4);
    std::vector<float> played;
    for (std::uint32_t i = 0; i < frames * 2; ++i) {
        // The remainder plus one stays within 1 to 20000, so it fits 16 bits and is never zero;
        // PlaysInFull relies on that to tell the clip from silence. Seed 1 begins 2, 7921, 15840,
        // 3759.
        const auto value =
            static_cast<std::int16_t>(1 + (i * 7919 + static_cast<std::uint32_t>(seed)) % 20000);
        u16(static_cast<std::uint16_t>(value));
        played.push_back(static_cast<float>(value) / 32768.0f);
    }
    return played;
}

std::vector<float> ReadFloats(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(f), {}};
    // The division drops an incomplete float at the end of the file. A file that cannot be opened
    // gives no bytes and so an empty vector.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// Whether `output` is silence, then every sample of `clip` in order, then silence.
::testing::AssertionResult PlaysInFull(const std::vector<float>& output,
                                       const std::vector<float>& clip) {
    std::size_t start = 0;
    while (start < output.size() && output[start] == 0) ++start;
    // `start` never passes the end, so the subtraction cannot wrap, and this check keeps the
    // indexing below in range. Output that is all zeros reports 0 samples played.
    if (output.size() - start < clip.size())
        return ::testing::AssertionFailure()
               << (output.size() - start) << " samples of " << clip.size() << " played";
    for (std::size_t i = 0; i < clip.size(); ++i) {
        // Exact comparison works because the expected floats were made by the same division by a
        // power of two, which loses nothing.
        if (output[start + i] != clip[i])
            return ::testing::AssertionFailure()
                   << "sample " << i << " is " << output[start + i] << ", not " << clip[i];
    }
    // Anything but zeros here would mean that the clip was repeated or that another sound followed
    // it.
    for (std::size_t i = start + clip.size(); i < output.size(); ++i) {
        if (output[i] != 0) return ::testing::AssertionFailure() << "more after the clip";
    }
    return ::testing::AssertionSuccess();
}

// SDL's audio threads in this process (SDL names them SDLAudioP<n> for playback).
int SdlAudioThreads() {
    int count = 0;
    // On Linux each directory here is one thread of the process, and its `comm` file holds the
    // thread's name. If a thread ends during the walk, its name stays empty and is not counted.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with("SDLAudio")) ++count;
    }
    return count;
}

// SDL picks its driver from the environment when audio is initialised, so the variable is set once
// before the first test runs.
class SdlAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    TestSupport::TempDir dir;
};

}  // namespace

TEST_F(SdlAudioTest, MuteSetsTheListenerVolumeAndOneShotsOverlap) {
    Platform::SdlAudio audio;
    // The world is given the address of `audio`, so `audio` is declared first and destroyed last.
    TestSupport::TestWorld world{{.replaced = {.audio = &audio}}};
    // The scene's services are where the app's singletons find the audio.
    const auto scene = world.NewScene();
    EXPECT_FALSE(Utils::AudioMuteChanger::Instance().IsMute());
    EXPECT_FLOAT_EQ(audio.ListenerVolume(), 1);

    const std::string path = (dir.Path() / "tap.wav").string();
    // Five seconds is long enough for the first two shots to be still playing when the third is
    // counted.
    WriteWav(path, 5);
    const Platform::SoundClipPtr clip = audio.LoadClip(path);
    EXPECT_EQ(clip->Name(), "tap");
    audio.PlayOneShot(clip, 1);
    audio.PlayOneShot(clip, 0.5f);
    EXPECT_EQ(audio.PlayingCount(), 2u);

    Utils::AudioMuteChanger::Instance().SetIsMute(true);
    EXPECT_FLOAT_EQ(audio.ListenerVolume(), 0);
    EXPECT_TRUE(Utils::AudioMuteChanger::Instance().IsMute());
    audio.PlayOneShot(clip, 1);  // started, but silent
    EXPECT_EQ(audio.PlayingCount(), 3u);
}

TEST_F(SdlAudioTest, MissingOrBrokenSoundIsALoadErrorNamingTheFile) {
    Platform::SdlAudio audio;
    const std::string missing = (dir.Path() / "missing.wav").string();
    const std::string broken = (dir.Path() / "broken.wav").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadClip reads it.
    std::ofstream(broken) << "not a wav file";
    for (const std::string& path : {missing, broken}) {
        SCOPED_TRACE(path);
        try {
            (void)audio.LoadClip(path);
            ADD_FAILURE() << "no error";
        } catch (const Platform::AssetLoadError& e) {
            // The message must hold the full path. An exception of another type is not caught here
            // and fails the test.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
        }
    }
}

TEST_F(SdlAudioTest, TheDeviceOpensWithTheFirstSoundAndASilentAudioNeverOpensOne) {
    const std::string path = (dir.Path() / "tap.wav").string();
    WriteWav(path, 0.2f);
    {
        // The inner scope destroys this audio before the check that SDL's audio has been shut
        // down.
        Platform::SdlAudio audio;
        const Platform::SoundClipPtr clip = audio.LoadClip(path);
        // Set while there is no device, the volume must survive the opening; it is read again
        // after the first shot.
        audio.SetListenerVolume(0.5f);
        EXPECT_FALSE(audio.DeviceOpen());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "made and loaded: no sound yet, no SDL audio";
        audio.PlayOneShot(clip, 1);
        EXPECT_TRUE(audio.DeviceOpen());
        EXPECT_EQ(audio.PlayingCount(), 1u);
        EXPECT_FLOAT_EQ(audio.ListenerVolume(), 0.5f);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "closed with the audio";

    Platform::SdlAudio silent(Platform::SdlAudio::Output::Silent);
    const Platform::SoundClipPtr clip = silent.LoadClip(path);
    EXPECT_EQ(clip->Name(), "tap");
    silent.PlayOneShot(clip, 1);
    EXPECT_EQ(silent.OpenDevice(), "");
    EXPECT_FALSE(silent.DeviceOpen());
    // A silent audio takes the shot without counting it as playing.
    EXPECT_EQ(silent.PlayingCount(), 0u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // A broken file is refused the same way.
    EXPECT_THROW((void)silent.LoadClip((dir.Path() / "missing.wav").string()),
                 Platform::AssetLoadError);
}

TEST_F(SdlAudioTest, TheDeviceClosesAfterASilenceAndASoundAfterItIsHeardInFull) {
    const std::filesystem::path played = dir.Path() / "played.raw";
    // Both variables must be in place before the first PlayOneShot, since that is what opens the
    // device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    {
        Platform::SdlAudio audio(Platform::SdlAudio::Output::Device, 0.05);
        const std::string firstPath = (dir.Path() / "first.wav").string();
        const std::string secondPath = (dir.Path() / "second.wav").string();
        // At 48 kHz, 2400 frames last 50 ms and 7000 about 146 ms. Different lengths and seeds
        // keep one clip from passing for the other.
        const std::vector<float> first = WriteDeviceRateWav(firstPath, 2400, 1);
        const std::vector<float> second = WriteDeviceRateWav(secondPath, 7000, 2);
        const Platform::SoundClipPtr firstClip = audio.LoadClip(firstPath);
        const Platform::SoundClipPtr secondClip = audio.LoadClip(secondPath);

        audio.PlayOneShot(firstClip, 1);
        EXPECT_TRUE(audio.DeviceOpen());
        // An assertion that ends the test, because the output file is complete only once the
        // device has closed.
        ASSERT_TRUE(audio.AwaitDeviceClosed(10)) << "the device still runs after its silence";
        EXPECT_FALSE(audio.DeviceOpen());
        EXPECT_EQ(audio.PlayingCount(), 0u);
        EXPECT_EQ(SdlAudioThreads(), 0) << "a closed device's thread is gone: nothing wakes";
        EXPECT_TRUE(PlaysInFull(ReadFloats(played), first));

        // The disk driver starts its file again with each device it opens.
        audio.PlayOneShot(secondClip, 1);
        EXPECT_TRUE(audio.DeviceOpen());
        ASSERT_TRUE(audio.AwaitDeviceClosed(10));
        EXPECT_EQ(SdlAudioThreads(), 0);
        // The file now holds the second clip alone, so a start lost while the device reopened
        // would show up as a wrong or missing sample.
        EXPECT_TRUE(PlaysInFull(ReadFloats(played), second));
    }
    // The environment belongs to the whole process, so the dummy driver is put back for tests that
    // run later, after the audio above is gone.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
}
