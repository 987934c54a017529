// The desktop audio behind the mute switch, on SDL's dummy driver (plays into nothing).
#include "window/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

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
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + samples * 2);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 100) * 300));
}

class SdlAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    TestSupport::TempDir dir;
};

}  // namespace

TEST_F(SdlAudioTest, MuteSetsTheListenerVolumeAndOneShotsOverlap) {
    Platform::SdlAudio audio;
    TestSupport::TestWorld world{{.replaced = {.audio = &audio}}};
    // The scene's services are where the app's singletons find the audio.
    const auto scene = world.NewScene();
    EXPECT_FALSE(Utils::AudioMuteChanger::Instance().IsMute());
    EXPECT_FLOAT_EQ(audio.ListenerVolume(), 1);

    const std::string path = (dir.Path() / "tap.wav").string();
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
    std::ofstream(broken) << "not a wav file";
    for (const std::string& path : {missing, broken}) {
        SCOPED_TRACE(path);
        try {
            (void)audio.LoadClip(path);
            ADD_FAILURE() << "no error";
        } catch (const Platform::AssetLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
        }
    }
}

TEST_F(SdlAudioTest, TheDeviceOpensWithTheFirstSoundAndASilentAudioNeverOpensOne) {
    const std::string path = (dir.Path() / "tap.wav").string();
    WriteWav(path, 0.2f);
    {
        Platform::SdlAudio audio;
        const Platform::SoundClipPtr clip = audio.LoadClip(path);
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
    EXPECT_EQ(silent.PlayingCount(), 0u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // A broken file is refused the same way.
    EXPECT_THROW((void)silent.LoadClip((dir.Path() / "missing.wav").string()),
                 Platform::AssetLoadError);
}
