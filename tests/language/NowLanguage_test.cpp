/*
 * Checks how the current language is chosen at the first use, written to the settings store and
 * announced to handlers when it changes. The fixture hands a write-counting store to a test world,
 * so the instance the tests ask for works on that store and on the fake device. A test that needs
 * a certain start seeds the store or the device first and asks for the instance after that,
 * because the choice is made then. The last two tests use SQLite files in a temporary directory
 * instead, and build one world after another on the same directory to act out a restart.
 */
#include "language/NowLanguage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Scene.h"
#include "platform/posix/SqliteSettingsStore.h"
#include "platform/standins/InMemorySettingsStore.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"
#include "support/TestWorld.h"

using Language::LanguageId;
using Language::NowLanguage;

namespace {

// Counts writes, to tell a write of the same value from no write.
class CountingStore : public Platform::InMemorySettingsStore {
public:
    // Seeding calls the base class's SetInt by its qualified name, which bypasses this override,
    // so seeded values do not add to the count.
    void SetInt(std::string_view key, int value) override {
        ++writes;
        InMemorySettingsStore::SetInt(key, value);
    }
    int writes = 0;
};

class NowLanguageTest : public ::testing::Test {
protected:
    // Declared before the world because the world is given its address. Members are destroyed in
    // reverse order, so the scene goes first, then the world, and the store last.
    CountingStore store;
    TestSupport::TestWorld world{{.replaced = {.settings = &store}}};
    TestSupport::TestPlatform& platform = world.platform;
    Platform::FakeDevice& device = platform.device;
    std::unique_ptr<Engine::Scene> ownScene = world.NewScene();
    Engine::Scene& scene = *ownScene;
};

struct StartCase {
    const char* name;
    int stored;  // 0: no stored value
    int deviceLanguage;
    LanguageId expected;
};

class NowLanguageStart : public NowLanguageTest, public ::testing::WithParamInterface<StartCase> {};

}  // namespace

TEST_P(NowLanguageStart, ChoosesStoredThenDeviceThenEnglishAndStoresTheChoice) {
    const StartCase& c = GetParam();
    // With 0 the key stays absent, which is what a first run looks like.
    if (c.stored) store.InMemorySettingsStore::SetInt("Language", c.stored);
    device.SetLanguage(c.deviceLanguage);
    EXPECT_EQ(NowLanguage::Instance().Language(), c.expected);
    // The choice is written back even when a value was there: a stored 30 on a device set to 28
    // gives English, and the store then reads 10.
    EXPECT_EQ(store.GetInt("Language"), static_cast<int>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NowLanguageStart,
    ::testing::Values(StartCase{"FirstRunPortugueseDevice", 0, 28, LanguageId::Portuguese},
                      StartCase{"FirstRunRussianDevice", 0, 30, LanguageId::English},
                      StartCase{"FirstRunUnknownDeviceLanguage", 0, 9999, LanguageId::English},
                      StartCase{"StoredChoiceWinsOverDevice", 20, 28, LanguageId::Indonesian},
                      StartCase{"StoredLanguageNotOfferedIsRewrittenToEnglish", 30, 28,
                                LanguageId::English}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NowLanguageTest, OffersEnglishPortugueseIndonesianInThisOrder) {
    EXPECT_EQ(NowLanguage::Instance().PossibleLanguages(),
              (std::vector<LanguageId>{LanguageId::English, LanguageId::Portuguese,
                                       LanguageId::Indonesian}));
}

TEST_F(NowLanguageTest, SettingTheCurrentLanguageDoesNothing) {
    auto& now = NowLanguage::Instance();
    // Taken after the instance exists, because choosing the language at the first use may itself
    // write to the store.
    const int writes = store.writes;
    int raised = 0;
    now.OnLanguageChange.Add([&](LanguageId) { ++raised; });
    now.SetLanguage(now.Language());
    EXPECT_EQ(store.writes, writes);
    EXPECT_EQ(raised, 0);
}

TEST_F(NowLanguageTest, ChangeIsStoredBeforeHandlersRunInTheOrderAdded) {
    // 20 is Indonesian, so the switch to English below is a real change and raises the event.
    store.InMemorySettingsStore::SetInt("Language", 20);
    auto& now = NowLanguage::Instance();
    std::vector<std::string> seen;
    for (const char* who : {"first", "second"}) {
        // The handler reads the store and the current language while it runs, so the text shows 10
        // and English only if both were updated before the event. The loop variable is captured by
        // value because the handler runs after the loop has ended.
        now.OnLanguageChange.Add([&, who](LanguageId id) {
            seen.push_back(std::string(who) + " " + Language::ToString(id) + " stored " +
                           std::to_string(store.GetInt("Language")) + " current " +
                           Language::ToString(now.Language()));
        });
    }
    now.SetLanguage(LanguageId::English);
    EXPECT_EQ(seen, (std::vector<std::string>{"first English stored 10 current English",
                                              "second English stored 10 current English"}));
}

TEST(NowLanguageStore, ChoiceSurvivesARestartThroughTheSqliteStore) {
    TestSupport::TempDir dir;
    TestSupport::TestPlatform platform;
    // The platform outlives both starts and its device stays on Portuguese, so Indonesian at the
    // second start can come only from the file.
    platform.device.SetLanguage(28);
    {
        Platform::SqliteSettingsStore store(dir.Str());
        TestSupport::TestWorld world(platform, {.replaced = {.settings = &store}});
        const auto scene = world.NewScene();
        EXPECT_EQ(NowLanguage::Instance().Language(), LanguageId::Portuguese);
        NowLanguage::Instance().SetLanguage(LanguageId::Indonesian);
    }
    // The block above has ended, so the first world and store are gone before the same directory
    // is opened again.
    Platform::SqliteSettingsStore reopened(dir.Str());
    TestSupport::TestWorld world(platform, {.replaced = {.settings = &reopened}});
    const auto scene = world.NewScene();
    EXPECT_EQ(NowLanguage::Instance().Language(), LanguageId::Indonesian);
}

// What a start costs the settings file: a commit (and its sync) only when the language changes.
TEST(NowLanguageStore, AStartWithTheStoredLanguageCommitsNothing) {
    TestSupport::TempDir dir;
    TestSupport::TestPlatform platform;
    platform.device.SetLanguage(28);
    const std::string wal = dir.Str() + "/settings.db-wal";
    // In write-ahead mode SQLite appends each commit to this file, so growth means a commit. A
    // file that does not exist counts as 0 bytes.
    auto walBytes = [&] {
        return std::filesystem::exists(wal) ? std::filesystem::file_size(wal) : 0;
    };
    for (int start = 0; start < 2; ++start) {
        Platform::SqliteSettingsStore store(dir.Str());
        TestSupport::TestWorld world(platform, {.replaced = {.settings = &store}});
        const auto scene = world.NewScene();
        // Measured after the store is open and the scene is made, so only what the first use of
        // the language writes is compared.
        const auto before = walBytes();
        EXPECT_EQ(NowLanguage::Instance().Language(), LanguageId::Portuguese);
        if (start == 0) {
            EXPECT_GT(walBytes(), before) << "the first start stores the language";
        } else {
            EXPECT_EQ(walBytes(), before) << "a second start commits nothing";
        }
    }
}
