// The two networks' settings: the stored consent as read at start, its writes, the "npa" extra,
// the Unity Ads consent metadata and the consent question.
#include <gtest/gtest.h>

#include "ads/AdsWorld.h"
#include "platform/posix/SqliteSettingsStore.h"
#include "support/TempDir.h"

using namespace TestSupport;

namespace AdsTests {
namespace {

using Platform::UnityAdsMetaData;

// Flattens the sent metadata to "category.key=value" texts in the order the SDK fake holds them.
// Comparing the whole vector therefore checks the order and the number of sends as well as the
// values.
std::vector<std::string> ConsentMetaData(const Platform::FakeUnityAdsSdk& sdk) {
    std::vector<std::string> out;
    for (const UnityAdsMetaData& m : sdk.MetaData()) {
        for (const auto& [key, value] : m.entries)
            out.push_back(m.category + "." + key + "=" + value);
    }
    return out;
}

std::string Npa(const AdSettings& settings) {
    const auto request = settings.AdmobSettings().GetBuildedRequest();
    EXPECT_EQ(request.networkExtras.size(), 1u);
    const std::string* npa = request.Extra("npa");
    return npa ? *npa : "<none>";
}

TEST(AdSettings, FirstRunAsksBothQuestionsAndSendsNoConsentBeforeTheSdkStarts) {
    AdsWorld world;
    world.Build();
    const auto& s = *world.settings;
    EXPECT_TRUE(s.AdmobSettings().NeedShowConsentPage());
    EXPECT_TRUE(s.UnityAdsSettings().NeedShowConsentPage());
    EXPECT_TRUE(world.controller->NeedShowConsentPage());
    EXPECT_FALSE(s.AdmobSettings().IsPersonalizeAds());
    EXPECT_FALSE(s.UnityAdsSettings().IsPersonalizeAds());
    EXPECT_EQ(Npa(s), "1");
    // Build alone has already sent both categories, and the next check shows that the SDK has not
    // been started by then. An unanswered question is sent as a refusal, not left out.
    EXPECT_EQ(ConsentMetaData(world.unity),
              (std::vector<std::string>{"gdpr.consent=false", "privacy.consent=false"}));
    EXPECT_TRUE(world.unity.InitializeCalls().empty());
}

// One row holds the two stored texts and what must follow from them. The page is needed when
// either key is absent, whatever the other one holds; a present key with an unusable text still
// counts as an answer.
struct StoredCase {
    const char* admob;  // nullptr: key absent
    const char* unity;
    bool admobPersonalised;
    const char* npa;
    bool unityConsent;
    bool needConsentPage;
};

class StoredConsent : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredConsent, IsReadAsWritten) {
    const StoredCase c = GetParam();
    AdsWorld world;
    // The store has to be filled before Build, because the settings take their stored consent
    // while the world is built. An absent key is left unwritten, which differs from storing an
    // empty text.
    if (c.admob) world.platform.settings.SetString("IsAdmobNpa", c.admob);
    if (c.unity) world.platform.settings.SetString("IsUnityAdsConsent", c.unity);
    world.Build();
    const auto& s = *world.settings;
    EXPECT_EQ(s.AdmobSettings().IsPersonalizeAds(), c.admobPersonalised);
    EXPECT_EQ(Npa(s), c.npa);
    EXPECT_EQ(s.UnityAdsSettings().IsPersonalizeAds(), c.unityConsent);
    EXPECT_EQ(world.controller->NeedShowConsentPage(), c.needConsentPage);
    const std::string consent = c.unityConsent ? "true" : "false";
    // Both categories carry the same Unity Ads answer; the AdMob answer has no part in them. The
    // row with "0" and no Unity Ads key still expects false twice.
    EXPECT_EQ(ConsentMetaData(world.unity),
              (std::vector<std::string>{"gdpr.consent=" + consent, "privacy.consent=" + consent}));
}

// AdMob's key holds the refusal, so "0" means personalised and gives npa "0", while Unity Ads' key
// holds the consent, so "true" means yes. Anything near those texts falls to the refusing side: "
// 0" gives npa "1", and "true " gives consent=false.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredConsent,
    ::testing::Values(
        StoredCase{"0", "true", true, "0", true, false},      // both answered yes
        StoredCase{"1", "false", false, "1", false, false},   // both answered no
        StoredCase{"yes", "True", false, "1", false, false},  // only the exact texts count
        StoredCase{"", "TRUE", false, "1", false, false},
        StoredCase{" 0", "true ", false, "1", false, false},
        StoredCase{"0", nullptr, true, "0", false, true},  // Unity Ads still to be asked
        StoredCase{nullptr, "true", false, "1", true, true}));

TEST(AdSettings, AConsentStoredAsAnIntegerIsNotConsent) {
    AdsWorld world;
    // An integer 0 turned into text would read as "0", which is AdMob's personalised value. The
    // refusal expected below shows that no such conversion takes place.
    world.platform.settings.SetInt("IsAdmobNpa", 0);
    world.platform.settings.SetInt("IsUnityAdsConsent", 1);
    world.Build();
    EXPECT_FALSE(world.settings->AdmobSettings().IsPersonalizeAds());
    EXPECT_FALSE(world.settings->UnityAdsSettings().IsPersonalizeAds());
    EXPECT_FALSE(world.controller->NeedShowConsentPage());  // the keys exist: answered
}

// The handlers read the store while they are being called, so each line in seen proves that the
// write came before the event. AdMob's value is inverted on its way to the store: true is kept as
// "0".
TEST(AdSettings, WritesStoreThenRaiseEveryTimeAndChangeLaterRequestsOnly) {
    AdsWorld world;
    world.Build();
    auto& admob = world.settings->AdmobSettings();
    auto& unity = world.settings->UnityAdsSettings();
    std::vector<std::string> seen;
    admob.OnPersonalizeAdsChange.Add([&](bool v) {
        seen.push_back(std::string("admob ") + (v ? "1" : "0") + " stored " +
                       world.platform.settings.GetString("IsAdmobNpa"));
    });
    unity.OnPersonalizeAdsChange.Add([&](bool v) {
        seen.push_back(std::string("unity ") + (v ? "1" : "0") + " stored " +
                       world.platform.settings.GetString("IsUnityAdsConsent"));
    });
    // Taken before any write and looked at after all of them: it must still carry npa "1" while a
    // newly built request carries "0".
    const auto before = admob.GetBuildedRequest();

    admob.SetIsPersonalizeAds(true);
    // The same value a second time is not filtered out: it must raise again, hence two equal AdMob
    // lines below.
    admob.SetIsPersonalizeAds(true);
    unity.SetIsPersonalizeAds(false);
    unity.SetIsPersonalizeAds(true);

    EXPECT_EQ(seen, (std::vector<std::string>{"admob 1 stored 0", "admob 1 stored 0",
                                              "unity 0 stored false", "unity 1 stored true"}));
    EXPECT_EQ(*before.Extra("npa"), "1");
    EXPECT_EQ(Npa(*world.settings), "0");
    // Six entries make three sends of two: one from Build and one for each of the two Unity Ads
    // writes. The AdMob writes add none.
    EXPECT_EQ(ConsentMetaData(world.unity),
              (std::vector<std::string>{"gdpr.consent=false", "privacy.consent=false",
                                        "gdpr.consent=false", "privacy.consent=false",
                                        "gdpr.consent=true", "privacy.consent=true"}));
    EXPECT_FALSE(world.controller->NeedShowConsentPage());
}

TEST(AdSettings, DisabledNetworksStillAskForConsentAndUnityAdsStillStarts) {
    AdsWorld world;
    world.Build([](AdSettings& s) {
        s.isAdmobEnabled = false;
        s.isUnityAdsEnabled = false;
    });
    EXPECT_TRUE(world.controller->NeedShowConsentPage());
    bool keysEnded = false;
    // The handler has to be added before loading starts; otherwise an early end of the key fetch
    // would go unseen and the check below would prove nothing.
    world.settings->AdmobSettings().OnLoadActualKeysEnd.Add([&](const auto&) { keysEnded = true; });
    world.controller->StartLoadingAds();
    world.Frames(3);
    EXPECT_EQ(world.platform.fakeHttp.Count(), 0u);
    EXPECT_FALSE(keysEnded);
    ASSERT_EQ(world.unity.InitializeCalls().size(), 1u);
    // Loads could still be held back by an unfinished start, so the start is completed first.
    // Empty lists after it show that the disabled flag itself stops them.
    world.unity.CompleteInitialization();
    EXPECT_TRUE(world.unity.Loads().empty());
    EXPECT_TRUE(world.unity.BannerLoads().empty());
    EXPECT_EQ(world.admob.InitializeCalls(), 0);
}

TEST(AdSettings, UnityAdsStartsWithTheGameIdAndTestModeAndLogsAFailedStart) {
    AdsWorld world;
    world.Build([](AdSettings& s) { s.isTestAds = true; });
    world.controller->StartLoadingAds();
    ASSERT_EQ(world.unity.InitializeCalls().size(), 1u);
    const auto call = world.unity.InitializeCalls()[0];
    EXPECT_EQ(call.gameId, "game-1");
    EXPECT_TRUE(call.testMode);
    // Compares addresses: the settings object itself is the listener, so it has to stay alive and
    // in place until the SDK has answered.
    EXPECT_EQ(call.listener, &world.settings->UnityAdsSettings());

    // The log line joins the error's name and the SDK's message with " - ". After the failure no
    // load may have been asked for.
    world.unity.FailInitialization(Platform::UnityAdsInitializationError::InvalidArgument,
                                   "bad game id");
    EXPECT_EQ(world.platform.log.Infos(),
              (std::vector<std::string>{
                  "Unity Ads Initialization Failed: INVALID_ARGUMENT - bad game id"}));
    EXPECT_TRUE(world.unity.Loads().empty());
}

// The consent page's answers survive a restart through the real SQLite store.
TEST(AdSettings, ConsentRoundTripThroughTheSqliteStoreAcrossARestart) {
    // Declared before both stores, so it is destroyed after them and the directory outlasts their
    // use of it.
    TempDir dir;
    {
        // The inner scope ends the first world and then its store, in reverse order of
        // declaration, before the second store opens the same directory. Without it the two would
        // overlap and this would not be a restart.
        Platform::SqliteSettingsStore store(dir.Str());
        AdsWorld first(TestPlatform::HttpKind::Fake, &store);
        first.Build();
        EXPECT_TRUE(first.controller->NeedShowConsentPage());
        first.settings->AdmobSettings().SetIsPersonalizeAds(true);
        EXPECT_TRUE(first.controller->NeedShowConsentPage());  // Unity Ads not answered yet
        first.settings->UnityAdsSettings().SetIsPersonalizeAds(false);
        EXPECT_FALSE(first.controller->NeedShowConsentPage());
    }
    Platform::SqliteSettingsStore store(dir.Str());
    AdsWorld second(TestPlatform::HttpKind::Fake, &store);
    second.Build();
    // This is what tells a stored refusal from no answer. The metadata below would read false in
    // both cases, but an unanswered Unity Ads question would bring the page back.
    EXPECT_FALSE(second.controller->NeedShowConsentPage());
    EXPECT_TRUE(second.settings->AdmobSettings().IsPersonalizeAds());
    EXPECT_EQ(Npa(*second.settings), "0");
    EXPECT_FALSE(second.settings->UnityAdsSettings().IsPersonalizeAds());
    EXPECT_EQ(ConsentMetaData(second.unity),
              (std::vector<std::string>{"gdpr.consent=false", "privacy.consent=false"}));
}

}  // namespace
}  // namespace AdsTests
