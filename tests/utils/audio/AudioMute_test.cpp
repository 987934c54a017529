/*
 * Checks that one mute state stays the same in the settings store, the listener volume, the toggle
 * and its icon, and that taps play a sound. SoundScene builds the objects, wires them and runs one
 * frame, in which the stored state is applied. A tap or SetIsMute then changes the state, and the
 * tests compare the places that show it. Because a SoundScene takes its store and platform from
 * outside, a test can build a second one over the same data to act as a restarted app.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Scene.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "platform/posix/SqliteSettingsStore.h"
#include "support/Files.h"
#include "support/SceneDriver.h"
#include "support/TestPlatform.h"
#include "support/TestWorld.h"
#include "utils/audio/AudioMuteChanger.h"
#include "utils/audio/AudioToggleButton.h"
#include "utils/audio/SoundPlayerOnTap.h"

using Utils::AudioMuteChanger;

namespace {

Engine::SpritePtr Named(const std::string& name) { return TestSupport::MakeSprite(name); }

// The sound corner of the app: a mute toggle with its two images and the tap sound player.
struct SoundScene {
    // The initializers depend on each other in member order: the scene comes from the world, and
    // the reference from the owned scene. The store and the platform belong to the caller and have
    // to outlive this object.
    SoundScene(Platform::ISettingsStore& store, TestSupport::TestPlatform& platform)
        : world(platform, {.replaced = {.settings = &store}}),
          ownScene(world.NewScene({1000, 1000})),
          scene(*ownScene) {
        auto& toggleObject = scene.CreateObject("mute");
        toggleObject.AddComponent<Engine::Image>();
        toggle = &toggleObject.AddComponent<Engine::Toggle>();
        auto& button = toggleObject.AddComponent<Utils::AudioToggleButton>();
        auto& icon = scene.CreateObject("icon", &toggleObject);
        image = &icon.AddComponent<Engine::Image>();
        // The icon belongs to the toggle's object, so it must not take the tap meant for the
        // toggle.
        image->raycastTarget = false;
        button.buttonImage = image;
        button.volumeOn = Named("on");
        button.volumeOff = Named("off");
        auto& player = scene.CreateObject("tapSound");
        player.AddComponent<Engine::AudioSource>();
        player.AddComponent<Utils::SoundPlayerOnTap>().sound =
            std::make_shared<Platform::SoundClip>("tap");
        // Runs after the images and the sound are assigned, so the components start with their
        // fields set.
        scene.Frame(TestSupport::kFrame);
    }
    void Tap(Engine::Vector2 at) { TestSupport::SceneDriver(scene).TapAt(at); }

    TestSupport::TestWorld world;
    std::unique_ptr<Engine::Scene> ownScene;
    Engine::Scene& scene;
    Engine::Toggle* toggle = nullptr;
    Engine::Image* image = nullptr;
};

class MuteTest : public ::testing::Test {
protected:
    TestSupport::TestPlatform platform;
};

}  // namespace

// Only a stored 1 counts as muted. A missing value or a 2 starts with sound and is written back as
// 0, so the store holds 0 or 1 after a start.
TEST_F(MuteTest, StartsFromTheStoredStateAndStoresItBack) {
    struct Case {
        const char* name;
        int stored;  // -1: nothing stored
        bool muted;
    };
    for (const Case c : {Case{"first run", -1, false}, Case{"stored 1", 1, true},
                         Case{"stored 0", 0, false}, Case{"stored 2", 2, false}}) {
        SCOPED_TRACE(c.name);
        // The platform is shared by the cases, so the value written back by the previous one has
        // to go.
        platform.settings.Clear();
        if (c.stored >= 0) platform.settings.SetInt("IsMute", c.stored);
        SoundScene s(platform.settings, platform);
        EXPECT_EQ(AudioMuteChanger::Instance().IsMute(), c.muted);
        EXPECT_FLOAT_EQ(platform.audio.ListenerVolume(), c.muted ? 0 : 1);
        // The fallback of -1 makes a missing key fail this check instead of passing as 0.
        EXPECT_EQ(platform.settings.GetInt("IsMute", -1), c.muted ? 1 : 0);
        EXPECT_EQ(s.toggle->IsOn(), c.muted);
        EXPECT_EQ(s.image->sprite->name, c.muted ? "off" : "on");
    }
}

TEST_F(MuteTest, TappingTheToggleSwitchesVolumeStoreAndImage) {
    SoundScene s(platform.settings, platform);
    std::vector<bool> announced;
    AudioMuteChanger::Instance().OnVolumeChange.Add([&](bool m) { announced.push_back(m); });
    // The middle of the 1000 x 1000 canvas, where the toggle lies; the taps at 10 to 40 in the
    // next test miss it and leave the state alone.
    s.Tap({500, 500});
    EXPECT_TRUE(s.toggle->IsOn());
    EXPECT_FLOAT_EQ(platform.audio.ListenerVolume(), 0);
    EXPECT_EQ(platform.settings.GetInt("IsMute"), 1);
    EXPECT_EQ(s.image->sprite->name, "off");
    s.Tap({500, 500});
    EXPECT_EQ(s.image->sprite->name, "on");
    EXPECT_EQ(platform.settings.GetInt("IsMute"), 0);
    // Writing the current value still stores and announces.
    AudioMuteChanger::Instance().SetIsMute(false);
    EXPECT_EQ(announced, (std::vector<bool>{true, false, false}));
}

// Muting does not stop the sound from being played. The third tap is still recorded, but with a
// listener volume of 0.
TEST_F(MuteTest, TapsPlayOverlappingSoundsSilencedWhileMuted) {
    SoundScene s(platform.settings, platform);
    s.Tap({10, 10});
    s.Tap({20, 20});
    AudioMuteChanger::Instance().SetIsMute(true);
    s.Tap({30, 30});
    s.scene.GetTime().SetTimeScale(0);  // the time scale does not matter to the tap sound
    s.Tap({40, 40});
    // A reference to the live record, so the last check would notice a sound added by the frame
    // without a tap.
    const auto& plays = platform.audio.Plays();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[0].clip, "tap");
    EXPECT_FLOAT_EQ(plays[1].listenerVolume, 1);
    EXPECT_FLOAT_EQ(plays[2].listenerVolume, 0);
    s.scene.Frame(TestSupport::kFrame);  // no tap, no sound
    EXPECT_EQ(plays.size(), 4u);
}

TEST_F(MuteTest, MuteSurvivesARestartThroughTheSqliteStore) {
    TestSupport::TempDir dir;
    {
        Platform::SqliteSettingsStore store(dir.Str());
        SoundScene s(store, platform);
        EXPECT_FALSE(s.toggle->IsOn());
        s.Tap({500, 500});
        EXPECT_TRUE(AudioMuteChanger::Instance().IsMute());
    }
    // Using the first platform again would prove little, as its volume was already 0 from the tap.
    // Here the 0 can only come from the stored state.
    TestSupport::TestPlatform restarted;  // a fresh process: the volume starts at 1
    Platform::SqliteSettingsStore store(dir.Str());
    SoundScene s(store, restarted);
    EXPECT_TRUE(AudioMuteChanger::Instance().IsMute());
    EXPECT_FLOAT_EQ(restarted.audio.ListenerVolume(), 0);
    EXPECT_TRUE(s.toggle->IsOn());
    EXPECT_EQ(s.image->sprite->name, "off");
}

// The toggle writes the state back at every start; the file sees a commit (and its sync) only
// when that changes something.
TEST_F(MuteTest, AStartWithTheStoredStateCommitsNothingAndAChangeIsDurable) {
    TestSupport::TempDir dir;
    const std::string wal = dir.Str() + "/settings.db-wal";
    // SQLite appends commits to this side file in write-ahead mode, so its growth shows that
    // something was written. It normally disappears when the last connection closes, hence a
    // missing file counts as zero bytes.
    auto walBytes = [&] {
        return std::filesystem::exists(wal) ? std::filesystem::file_size(wal) : 0;
    };
    // The order matters: the first pass finds an empty store and leaves it muted, which is the
    // stored state the second pass starts from.
    for (bool muted : {false, true}) {
        Platform::SqliteSettingsStore store(dir.Str());
        // Measured after the store is open, so that what opening writes is not taken for a commit
        // by the scene.
        const auto before = walBytes();
        SoundScene s(store, platform);
        EXPECT_EQ(AudioMuteChanger::Instance().IsMute(), muted);
        if (muted) {
            EXPECT_EQ(walBytes(), before) << "a start with the state stored commits nothing";
        } else {
            // Tapped to mute: stored before the tap returns, for the next start to find.
            s.Tap({500, 500});
            EXPECT_GT(walBytes(), before);
            // A second connection sees only what has been committed, while the first store is
            // still open and has had no chance to write on closing.
            Platform::SqliteSettingsStore other(dir.Str());
            EXPECT_EQ(other.GetInt(AudioMuteChanger::IsMuteKey), 1);
        }
    }
}
