// The interstitial and rewarded mediations over both networks: which ad is shown, NotReady with a
// load on both networks, the per-format cool-downs, and the install button's ad gate.
#include <gtest/gtest.h>

#include "addon_load/AddonLoader.h"
#include "ads/AdsRunner.h"
#include "ads/AdsWorld.h"

namespace AdsTests {
namespace {

// Unity Ads placement ids. The fake SDK is scripted and its Loads() and Shows() are compared by
// these strings, so they must equal the ids the adapters ask for.
constexpr const char* kInter = "Interstitial_Android";
constexpr const char* kVideo = "Rewarded_Android";

// Loads() records both formats in one list, so a test about one format has to count its own
// placement. The cast to int lets the result be compared with the int sums in the tests without
// mixing signed and unsigned.
int Count(const std::vector<std::string>& v, const std::string& what) {
    return static_cast<int>(std::count(v.begin(), v.end(), what));
}

// Every case starts with both networks up and no ad loaded; a test completes just the loads it
// needs. The cool-downs are fields, not constants in SetUp, so that a derived fixture can change
// them.
class Mediation : public ::testing::Test {
protected:
    void SetUp() override {
        world.Build([this](AdSettings& s) {
            s.interAdCoolDown = interCoolDown;
            s.videoAdCoolDown = videoCoolDown;
        });
        // The accessors below index into the SDK objects that this step brings into being, so they
        // must not be called before it.
        world.StartBothNetworks();
    }
    // The AdMob interstitial reuses one SDK object for all its loads, so the first entry stays the
    // current one.
    Platform::FakeAdmobSdk::Interstitial& AdmobInter() {
        return *world.admob.Interstitials().at(0);
    }
    // A rewarded load makes a new SDK object, so the last entry is the current one. Call this
    // again after a load instead of keeping the reference, which would still name the replaced
    // object.
    Platform::FakeAdmobSdk::Rewarded& AdmobVideo() { return *world.admob.RewardedAds().back(); }

    // 600 is far longer than a test runs, so a cool-down that has started stays on until the end
    // of the case.
    float interCoolDown = 600;
    float videoCoolDown = 600;
    AdsWorld world;
    ResultLog log;
};

TEST_F(Mediation, BothLoadedShowsAdmobAndKeepsUnityAdsForLater) {
    AdmobInter().CompleteLoad();
    world.unity.CompleteLoad(kInter);
    world.controller->ShowInterAd(log.Action());
    EXPECT_EQ(AdmobInter().ShowCount(), 1);
    EXPECT_TRUE(world.unity.Shows().empty());
    Platform::FakeAdmobSdk::OnOtherThread([&] { AdmobInter().Close(); });
    // No frame has run since the close, so a result here would mean that the callback ran on the
    // SDK's thread.
    EXPECT_TRUE(log.results.empty());  // delivered on the main thread, in the next frame
    world.Frames(1);
    EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::Watched});
    // The cool-down is already running at this point, so the loaded state is reported without
    // regard to it.
    EXPECT_TRUE(world.controller->IsInterAdLoaded());  // the Unity Ads one is still there
}

TEST_F(Mediation, OnlyUnityAdsLoadedShowsIt) {
    world.unity.CompleteLoad(kVideo);
    world.controller->ShowVideoAd(log.Action());
    EXPECT_EQ(world.unity.Shows(), std::vector<std::string>{kVideo});
    EXPECT_EQ(AdmobVideo().ShowCount(), 0);
    world.unity.StartShow(kVideo);
    // Skipped still counts as Watched for Unity Ads, whereas an AdMob rewarded ad closed early
    // gives NotReady. No frame is needed here, because the fake reports on the calling main
    // thread.
    world.unity.CompleteShow(kVideo, Platform::UnityAdsShowCompletionState::Skipped);
    EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::Watched});
}

TEST_F(Mediation, NothingLoadedAnswersNotReadyAtOnceAndLoadsBothNetworks) {
    // One row per format. The AdMob loads are counted by a function because the formats differ:
    // the interstitial adds a load to its one object, the rewarded ad adds an object.
    struct Case {
        const char* format;
        std::function<void(AdsWorld&, AD::AdsResultAction)> show;
        std::function<int(AdsWorld&)> admobLoads;
        const char* placement;
    };
    const Case cases[] = {
        {"inter", [](AdsWorld& w, AD::AdsResultAction a) { w.controller->ShowInterAd(a); },
         [](AdsWorld& w) {
             return static_cast<int>(w.admob.Interstitials().at(0)->Loads().size());
         },
         kInter},
        // Each rewarded load is a new SDK object.
        {"video", [](AdsWorld& w, AD::AdsResultAction a) { w.controller->ShowVideoAd(a); },
         [](AdsWorld& w) { return static_cast<int>(w.admob.RewardedAds().size()); }, kVideo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ResultLog results;
        // Starting the networks has already asked for ads, so the loads are compared with a count
        // taken just before the show: exactly one more per network.
        const int admobBefore = c.admobLoads(world);
        const int unityBefore = Count(world.unity.Loads(), c.placement);
        c.show(world, results.Action());
        // No frame is stepped before this check, so the answer has to come from within the show
        // call, for the rewarded format too.
        EXPECT_EQ(results.results, std::vector<AdsResult>{AdsResult::NotReady});
        EXPECT_EQ(c.admobLoads(world), admobBefore + 1);
        EXPECT_EQ(Count(world.unity.Loads(), c.placement), unityBefore + 1);
        c.show(world, {});  // an absent callback is fine
    }
}

TEST_F(Mediation, AResultStartsTheCoolDownOfItsFormatOnly) {
    world.unity.CompleteLoad(kInter);
    world.controller->ShowInterAd(log.Action());
    world.unity.CompleteShow(kInter, Platform::UnityAdsShowCompletionState::Completed);
    ASSERT_EQ(log.results, std::vector<AdsResult>{AdsResult::Watched});
    EXPECT_FALSE(world.controller->InterAd().IsCoolDownEnd());

    // A second interstitial: NotReady at once, and nothing is loaded, although one is loaded.
    world.unity.CompleteLoad(kInter);
    // The count is taken after the second load completed, so an equal count below proves that a
    // show refused by the cool-down asks for no load either.
    const auto loads = world.unity.Loads().size();
    world.controller->ShowInterAd(log.Action());
    EXPECT_EQ(log.results.back(), AdsResult::NotReady);
    EXPECT_EQ(world.unity.Loads().size(), loads);
    // Still the one show from the start: the second ad stays loaded and unused while the format
    // cools down.
    EXPECT_EQ(world.unity.Shows().size(), 1u);

    // The rewarded format is not cooling down.
    EXPECT_TRUE(world.controller->VideoAd().IsCoolDownEnd());
    AdmobVideo().CompleteLoad();
    world.controller->ShowVideoAd(log.Action());
    EXPECT_EQ(AdmobVideo().ShowCount(), 1);
    // The reward alone settles the show as Watched; no Close is sent.
    Platform::FakeAdmobSdk::OnOtherThread([&] { AdmobVideo().EarnReward(); });
    world.Frames(1);
    EXPECT_EQ(log.results.back(), AdsResult::Watched);
    EXPECT_FALSE(world.controller->VideoAd().IsCoolDownEnd());
    // The rewarded result must leave the interstitial's own cool-down running; each format keeps
    // its own flag.
    EXPECT_FALSE(world.controller->InterAd().IsCoolDownEnd());
}

TEST_F(Mediation, AnErrorIsPassedOnWithoutFallbackAndCoolsDownToo) {
    AdmobInter().CompleteLoad();
    world.unity.CompleteLoad(kInter);
    world.controller->ShowInterAd(log.Action());
    Platform::FakeAdmobSdk::OnOtherThread([&] { AdmobInter().FailShow("no window"); });
    world.Frames(1);
    EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::Error});
    EXPECT_TRUE(world.unity.Shows().empty());  // no second try on the other network
    // The AdMob interstitial sets the time scale to 0 while it shows, so a failed show has to
    // restore it as well, or the game would stay frozen.
    EXPECT_EQ(world.TimeScale(), 1);
    world.controller->ShowInterAd(log.Action());
    // The Unity Ads interstitial is still loaded, so NotReady can only come from the cool-down
    // that the error started.
    EXPECT_EQ(log.results.back(), AdsResult::NotReady);
    EXPECT_TRUE(world.unity.Shows().empty());
}

// The sleep runs on a worker thread; the flag comes back on the main thread in a later frame.
class MediationCoolDownThread : public Mediation {
protected:
    // gtest constructs the fixture before it calls SetUp, so values set here are the ones that
    // reach AdSettings. 0.05 s is short enough to wait out, and 0 covers a cool-down without any
    // length.
    MediationCoolDownThread() {
        interCoolDown = 0.05f;
        videoCoolDown = 0;
    }
};

TEST_F(MediationCoolDownThread, EndsOnTheMainThreadAfterTheSleep) {
    for (auto* placement : {kInter, kVideo}) {
        SCOPED_TRACE(placement);
        const bool inter = std::string(placement) == kInter;
        // The two getters return different types, so one branch is cast to the shared base; the
        // other then converts to it, and both bind by reference without a copy.
        const AD::AdMediationBaseClass& mediation =
            inter ? static_cast<const AD::AdMediationBaseClass&>(world.controller->InterAd())
                  : world.controller->VideoAd();
        world.unity.CompleteLoad(placement);
        if (inter) {
            world.controller->ShowInterAd(log.Action());
        } else {
            world.controller->ShowVideoAd(log.Action());
        }
        world.unity.CompleteShow(placement, Platform::UnityAdsShowCompletionState::Completed);
        // This holds for the rewarded format with its cool-down of 0 too: the flag drops with the
        // result and comes back in a later frame, not within the same call.
        EXPECT_FALSE(mediation.IsCoolDownEnd());
        // Frames have to be stepped while waiting, since the flag is set back on the main thread
        // during a frame; merely sleeping here would never see it change.
        EXPECT_TRUE(world.FramesUntil([&] { return mediation.IsCoolDownEnd(); }));
        world.unity.CompleteLoad(placement);
        const auto shows = world.unity.Shows().size();
        if (inter) {
            world.controller->ShowInterAd(log.Action());
        } else {
            world.controller->ShowVideoAd(log.Action());
        }
        // The show goes through again, which proves that the end of the cool-down reopens the
        // format and does not just flip the flag.
        EXPECT_EQ(world.unity.Shows().size(), shows + 1);
    }
}

TEST_F(MediationCoolDownThread, AStandingTimeScaleDoesNotHoldItBack) {
    world.unity.CompleteLoad(kInter);
    world.controller->ShowInterAd(log.Action());
    world.unity.CompleteShow(kInter, Platform::UnityAdsShowCompletionState::Completed);
    // An interstitial can hold the time scale at 0, so a cool-down counted in scaled game time
    // would not end here; it has to run on real time.
    world.scene->GetTime().SetTimeScale(0);
    EXPECT_TRUE(world.FramesUntil([&] { return world.controller->InterAd().IsCoolDownEnd(); }));
}

// The install button's path: AdsRunner shows an ad through the controller and then lets
// AddonLoader load. loadStarts counts the loads begun, whichever ad or result led to them.
class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        world.Build([](AdSettings& s) { s.interAdCoolDown = 600; });
        auto& loaderObject = world.scene->CreateObject("Loader");
        loader = &loaderObject.AddComponent<AddonLoad::AddonLoader>();
        loader->serverPath = "http://mods.test";
        loader->SetModName("mod.mcaddon");
        runner = &world.scene->CreateObject("Install").AddComponent<AD::AdsRunner>();
        runner->adsController = world.controller;
        runner->addonLoader = loader;
        loader->OnModLoadStart.Add([this] { ++loadStarts; });
        // StartBothNetworks fails the most recent HTTP request, taking it for the keys fetch, so
        // it must run before any addon is requested.
        world.StartBothNetworks();
    }
    // Looks at the latest request only. Until an addon load begins that is the keys fetch, so this
    // is false; afterwards the location is serverPath, a slash and the mod name.
    bool AddonRequested() const {
        const auto last = world.platform.fakeHttp.Last();
        return last->Location() == "http://mods.test/mod.mcaddon";
    }
    AdsWorld world;
    AddonLoad::AddonLoader* loader = nullptr;
    AD::AdsRunner* runner = nullptr;
    int loadStarts = 0;
};

TEST_F(Runner, LoadsTheAddonAtOnceWhenNoAdIsReady) {
    runner->ShowInterAdWithRewardAction();
    EXPECT_EQ(loadStarts, 1);
    EXPECT_TRUE(AddonRequested());
    runner->ShowVideoAdWithRewardAction();
    EXPECT_EQ(loadStarts, 2);
}

TEST_F(Runner, LoadsTheAddonAfterTheShownAdWhateverItsResult) {
    world.unity.CompleteLoad(kVideo);
    runner->ShowVideoAdWithRewardAction();
    // The ad is still showing, so the load has to wait for its result.
    EXPECT_EQ(loadStarts, 0);
    world.unity.FailShow(kVideo, Platform::UnityAdsShowError::VideoPlayerError, "codec");
    // A failed show opens the gate just like a watched ad, so an ad error does not cost the user
    // the addon.
    EXPECT_EQ(loadStarts, 1);
    EXPECT_TRUE(AddonRequested());

    world.admob.Interstitials().at(0)->CompleteLoad();
    runner->ShowInterAdWithRewardAction();
    // Still the count from the video: the interstitial is open and its result comes only with the
    // frame after the close.
    EXPECT_EQ(loadStarts, 1);
    Platform::FakeAdmobSdk::OnOtherThread([&] { world.admob.Interstitials().at(0)->Close(); });
    world.Frames(1);
    EXPECT_EQ(loadStarts, 2);
    // During the cool-down the gate still loads, at once.
    runner->ShowInterAdWithRewardAction();
    EXPECT_EQ(loadStarts, 3);
}

}  // namespace
}  // namespace AdsTests
