// The Unity Ads adapters on the scriptable SDK (whose callbacks arrive on the main thread): their
// loaded flags, results and log lines, the time scale, and nothing before the SDK is ready.
#include <gtest/gtest.h>

#include "ads/AdsWorld.h"
#include "ads/unity_ads/BannerAd.h"
#include "ads/unity_ads/InterAd.h"
#include "ads/unity_ads/VideoAd.h"

namespace AdsTests {
namespace {

using Platform::UnityAdsShowCompletionState;
using Platform::UnityAdsShowError;

class UnityAdsAdapters : public ::testing::Test {
protected:
    // Starts the SDK and, when ready is set, completes its start before an adapter is made. The
    // log is cleared last, so the tests can compare all its lines with those of the adapters
    // alone.
    void Build(bool enabled = true, bool ready = true) {
        world.Build([&](AdSettings& s) { s.isUnityAdsEnabled = enabled; }, false);
        world.settings->UnityAdsSettings().StartLoadingAds(false);
        if (ready) world.unity.CompleteInitialization();
        world.platform.log.Clear();
    }
    AdsWorld world;
    ResultLog log;
};

TEST_F(UnityAdsAdapters, NothingLoadsBeforeTheSdkIsReadyOrWhenDisabled) {
    // Each pass leaves one obstacle in place. When enabled, the SDK has not been started; when
    // disabled, it has been started and is ready, so the flag alone must hold the loads back.
    for (bool enabled : {true, false}) {
        AdsWorld w;
        w.Build([&](AdSettings& s) { s.isUnityAdsEnabled = enabled; }, false);
        AD::UnityAds::InterAd inter(*w.settings);
        AD::UnityAds::VideoAd video(*w.settings);
        AD::UnityAds::BannerAd banner(*w.settings);
        if (!enabled) {
            w.settings->UnityAdsSettings().StartLoadingAds(false);
            w.unity.CompleteInitialization();
        }
        inter.LoadAd();
        video.LoadAd();
        banner.LoadAd();
        EXPECT_TRUE(w.unity.Loads().empty());
        EXPECT_TRUE(w.unity.BannerLoads().empty());
        // A load that is held back must not log "Loading Ad" either.
        EXPECT_TRUE(w.platform.log.Infos().empty());
    }
}

TEST_F(UnityAdsAdapters, InterstitialResults) {
    Build();
    struct Case {
        const char* name;
        std::function<void(Platform::FakeUnityAdsSdk&)> sdk;
        AdsResult result;
        std::vector<std::string> lines;
    };
    // The three adapters' SDK calls are told apart by unit id, so the script has to complete or
    // fail the show under the same id that the adapter used.
    const char* p = AD::UnityAds::InterAd::ADUnitId;
    // Skipping counts as Watched for an interstitial. Each outcome ends with a new "Loading Ad"
    // line, because the adapter asks for the next ad by itself; a failure logs the SDK's error
    // before its own result line.
    const Case cases[] = {
        {"completed",
         [p](auto& s) {
             s.StartShow(p);
             s.CompleteShow(p, UnityAdsShowCompletionState::Completed);
         },
         AdsResult::Watched,
         {"InterAd Unityads Watched", "Loading Ad: Interstitial_Android"}},
        {"skipped",
         [p](auto& s) { s.CompleteShow(p, UnityAdsShowCompletionState::Skipped); },
         AdsResult::Watched,
         {"InterAd Unityads Watched", "Loading Ad: Interstitial_Android"}},
        {"failed",
         [p](auto& s) { s.FailShow(p, UnityAdsShowError::VideoPlayerError, "no codec"); },
         AdsResult::Error,
         {"InterAd OnUnityAdsShowFailure VIDEO_PLAYER_ERROR no codec", "InterAd Unityads Error",
          "Loading Ad: Interstitial_Android"}},
    };
    // One adapter goes through all the cases, which also shows that it can load and show again
    // after each outcome, including the skipped one before the failure.
    AD::UnityAds::InterAd ad(*world.settings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ad.LoadAd();
        EXPECT_FALSE(ad.IsAdLoaded());
        world.unity.CompleteLoad(p);
        EXPECT_TRUE(ad.IsAdLoaded());
        // Drops the lines of the loading step, so that those compared below belong to the show.
        world.platform.log.Clear();
        ResultLog results;
        ad.ShowAd(results.Action());
        EXPECT_EQ(world.unity.Shows().back(), p);
        // The time scale is 0 as soon as ShowAd returns, before the SDK reports a start. The
        // rewarded ad differs: it waits for the start.
        EXPECT_EQ(world.TimeScale(), 0);
        c.sdk(world.unity);
        EXPECT_EQ(results.results, std::vector<AdsResult>{c.result});
        EXPECT_EQ(world.TimeScale(), 1);
        EXPECT_EQ(world.platform.log.Infos(), c.lines);
        // The used ad must not count as loaded: the reload has been asked for, but the SDK has not
        // completed it.
        EXPECT_FALSE(ad.IsAdLoaded());  // loading again
    }
}

TEST_F(UnityAdsAdapters, InterstitialNotLoadedAnswersBeforeShowAdReturns) {
    Build();
    AD::UnityAds::InterAd ad(*world.settings);
    // Called without a load before it. The result must be there when the call returns, and the
    // adapter asks for an ad so that a later attempt can succeed.
    ad.ShowAd(log.Action());
    EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::NotReady});
    EXPECT_EQ(world.platform.log.Infos(),
              (std::vector<std::string>{"InterAd Unityads NotReady",
                                        "Loading Ad: Interstitial_Android"}));
    // Nothing is shown, so the time scale must not have been left at 0, as no callback would come
    // to set it back.
    EXPECT_EQ(world.TimeScale(), 1);
    EXPECT_TRUE(world.unity.Shows().empty());
    // The load begun by the refused show now fails; the flag has to stay false.
    world.unity.FailLoad(AD::UnityAds::InterAd::ADUnitId, Platform::UnityAdsLoadError::NoFill,
                         "none");
    EXPECT_FALSE(ad.IsAdLoaded());
}

TEST_F(UnityAdsAdapters, RewardedResultsAndTheTimeScaleFromShowStart) {
    Build();
    const char* p = AD::UnityAds::VideoAd::ADUnitId;
    AD::UnityAds::VideoAd ad(*world.settings);
    ad.LoadAd();
    world.unity.CompleteLoad(p);
    ad.ShowAd(log.Action());
    EXPECT_EQ(world.TimeScale(), 1);  // until the show starts
    world.unity.StartShow(p);
    EXPECT_EQ(world.TimeScale(), 0);
    world.unity.ClickShow(p);
    // A skipped rewarded ad is still answered with Watched, so the caller cannot tell it from one
    // seen to the end.
    world.unity.CompleteShow(p, UnityAdsShowCompletionState::Skipped);
    EXPECT_EQ(world.TimeScale(), 1);
    EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::Watched});

    // No LoadAd is needed here: the adapter asked for the next ad when the last show completed,
    // and this finishes that load.
    world.unity.CompleteLoad(p);
    ad.ShowAd(log.Action());
    world.unity.StartShow(p);
    world.unity.FailShow(p, UnityAdsShowError::NoConnection, "offline");
    // A failed show gives NotReady here, where the interstitial gives Error for its own failure.
    EXPECT_EQ(log.results.back(), AdsResult::NotReady);
    EXPECT_EQ(world.TimeScale(), 1);  // a failure after the start does not leave the app frozen

    ad.ShowAd(log.Action());  // nothing loaded
    EXPECT_EQ(log.results.back(), AdsResult::NotReady);
    // "Loading Ad" appears four times: for the explicit LoadAd, after the completed show, after
    // the failed one and after the request with nothing loaded. The click leaves no line.
    EXPECT_EQ(
        world.platform.log.Infos(),
        (std::vector<std::string>{"Loading Ad: Rewarded_Android", "VideoAd OnUnityAdsShowStart",
                                  "VideoAd OnUnityAdsShowComplete", "Loading Ad: Rewarded_Android",
                                  "VideoAd OnUnityAdsShowStart", "VideoAd OnUnityAdsShowFailure",
                                  "Loading Ad: Rewarded_Android", "Loading Ad: Rewarded_Android"}));
}

TEST_F(UnityAdsAdapters, BannerLoadsAtTheBottomCentreHidesOnLoadAndLogs) {
    Build();
    AD::UnityAds::BannerAd banner(*world.settings);
    int reports = 0;
    // The event hands over the adapter itself, so a listener with several banners can tell which
    // one has loaded.
    banner.OnLoadedEvent.Add([&](AD::IBanner* b) {
        EXPECT_EQ(b, &banner);
        ++reports;
    });
    banner.LoadAd();
    EXPECT_EQ(world.unity.BannerPosition(), Platform::UnityBannerPosition::BottomCenter);
    EXPECT_EQ(world.unity.BannerLoads(), std::vector<std::string>{"Banner_Android"});
    world.unity.CompleteBannerLoad();
    EXPECT_EQ(reports, 1);
    // Loading must not put the banner on screen: it is hidden once when it has loaded, and Show
    // brings it up afterwards.
    EXPECT_EQ(world.unity.BannerHides(), 1);
    banner.Show();
    EXPECT_EQ(world.unity.BannerShows(), std::vector<std::string>{"Banner_Android"});
    world.unity.FailBannerLoad("no fill");
    EXPECT_EQ(
        world.platform.log.Infos(),
        (std::vector<std::string>{"Banner load start", "Banner loaded", "Banner Error: no fill"}));
}

}  // namespace
}  // namespace AdsTests
