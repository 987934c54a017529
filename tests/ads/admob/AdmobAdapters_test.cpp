// The AdMob adapters on the scriptable SDK: results through the main-thread executor, the time
// scale of the interstitial, a new rewarded object per load, the banner's single loaded event, the
// "npa" extra and the log lines of failed loads. SDK events come from other threads, as they do.
#include <gtest/gtest.h>

#include "ads/AdsWorld.h"
#include "ads/admob/BannerAd.h"
#include "ads/admob/InterAd.h"
#include "ads/admob/VideoAd.h"

namespace AdsTests {
namespace {

using Platform::FakeAdmobSdk;

// One adapter of each format, initialized with the units "i", "v" and "b".
struct AllThree {
    // The order of the Initialize calls does not matter to the tests, but the settings must come
    // from a world that is already built.
    explicit AllThree(AdSettings& settings) : inter(settings), video(settings), banner(settings) {
        inter.Initialize("i");
        video.Initialize("v");
        banner.Initialize("b");
    }
    // The structured binding in the disabled-AdMob test takes these fields by position, so their
    // order must stay inter, video, banner.
    AD::Admob::InterAd inter;
    AD::Admob::VideoAd video;
    AD::Admob::BannerAd banner;
};

// The adapters are made by hand on a scene without AdsController. The SDK's lists then hold just
// the objects of the adapter under test, which is why the cases can use index 0 and exact sizes.
class AdmobAdaptersThread : public ::testing::Test {
protected:
    void Build(bool admobEnabled = true) {
        world.Build([&](AdSettings& s) { s.isAdmobEnabled = admobEnabled; }, false);
    }
    AdsWorld world;
    ResultLog log;
};

TEST_F(AdmobAdaptersThread, InterstitialStopsTimeUntilItsResultRunsOnTheMainThread) {
    Build();
    AD::Admob::InterAd ad(*world.settings);
    ad.Initialize("inter-unit");
    ASSERT_EQ(world.admob.Interstitials().size(), 1u);
    auto& sdkAd = *world.admob.Interstitials()[0];
    EXPECT_EQ(sdkAd.unitId, "inter-unit");
    ASSERT_EQ(sdkAd.Loads().size(), 1u);
    // "npa" is "1" as long as personalized ads have not been chosen, and "0" once they have.
    EXPECT_EQ(*sdkAd.Loads()[0].Extra("npa"), "1");

    sdkAd.CompleteLoad();
    ad.ShowAd(log.Action());
    EXPECT_EQ(world.TimeScale(), 0);
    EXPECT_EQ(sdkAd.ShowCount(), 1);
    // The choice changes while the ad is open, after the first load was sent, so the second load
    // shows whether the extra is read anew for each load.
    world.settings->AdmobSettings().SetIsPersonalizeAds(true);
    FakeAdmobSdk::OnOtherThread([&] { sdkAd.Close(); });
    // The close has been reported, but time stays stopped until the main thread handles it in the
    // next frame, together with the result.
    EXPECT_EQ(world.TimeScale(), 0);
    EXPECT_TRUE(log.results.empty());
    world.Frames(1);
    EXPECT_EQ(world.TimeScale(), 1);
    EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::Watched});
    // The next ad loads on the same object, with the choice now in force.
    EXPECT_EQ(world.admob.Interstitials().size(), 1u);
    // Load one came from Initialize, load two from the finished show.
    ASSERT_EQ(sdkAd.Loads().size(), 2u);
    EXPECT_EQ(*sdkAd.Loads()[1].Extra("npa"), "0");
    // A stray second close delivers nothing.
    FakeAdmobSdk::OnOtherThread([&] { sdkAd.Close(); });
    world.Frames(1);
    EXPECT_EQ(log.results.size(), 1u);
    EXPECT_EQ(sdkAd.Loads().size(), 2u);
}

TEST_F(AdmobAdaptersThread, InterstitialNotLoadedAnswersAtOnceAndLoads) {
    Build();
    AD::Admob::InterAd ad(*world.settings);
    ad.ShowAd(log.Action());  // before Initialize: no SDK object, nothing to load
    EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::NotReady});
    ad.Initialize("inter-unit");
    auto& sdkAd = *world.admob.Interstitials()[0];
    ad.ShowAd(log.Action());
    // The second answer arrives without a frame, unlike the rewarded adapter's NotReady, which
    // goes through the executor.
    EXPECT_EQ(log.results.size(), 2u);
    // Time must not stop for a show that did not happen, as no close would come to start it again.
    EXPECT_EQ(world.TimeScale(), 1);
    // One load from Initialize and one more from the refused show; the show asks again although
    // the first is still unanswered.
    EXPECT_EQ(sdkAd.Loads().size(), 2u);
    EXPECT_EQ(sdkAd.ShowCount(), 0);
}

TEST_F(AdmobAdaptersThread, RewardedDeliversOneResultPerShowDuringTheNextFrame) {
    Build();
    AD::Admob::VideoAd ad(*world.settings);
    ad.Initialize("video-unit");
    ASSERT_EQ(world.admob.RewardedAds().size(), 1u);

    // Nothing loaded: NotReady through the executor, then a new object loads.
    ad.ShowAd(log.Action());
    EXPECT_TRUE(log.results.empty());
    world.Frames(1);
    EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::NotReady});
    ASSERT_EQ(world.admob.RewardedAds().size(), 2u);

    // Each row gives the SDK events of one show and the single result expected. In the first row
    // the Close after the reward must not add a second result.
    struct Case {
        const char* name;
        std::function<void(FakeAdmobSdk::Rewarded&)> events;
        AdsResult result;
    };
    const Case cases[] = {
        {"reward then close",
         [](auto& r) {
             r.EarnReward();
             r.Close();
         },
         AdsResult::Watched},
        {"closed early", [](auto& r) { r.Close(); }, AdsResult::NotReady},
        {"failed show", [](auto& r) { r.FailShow("gone"); }, AdsResult::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This copy keeps pointing at the shown object once the adapter has moved on to a new one,
        // so the comparison at the end of the loop can tell them apart.
        auto current = world.admob.RewardedAds().back();
        current->CompleteLoad();
        ResultLog results;
        ad.ShowAd(results.Action());
        EXPECT_EQ(current->ShowCount(), 1);
        FakeAdmobSdk::OnOtherThread([&] { c.events(*current); });
        // A rewarded ad leaves the time scale alone, unlike the interstitial.
        EXPECT_EQ(world.TimeScale(), 1);
        world.Frames(1);
        EXPECT_EQ(results.results, std::vector<AdsResult>{c.result});
        EXPECT_NE(world.admob.RewardedAds().back(), current);  // a new object was made and loads
        EXPECT_EQ(world.admob.RewardedAds().back()->Loads().size(), 1u);
    }
}

TEST_F(AdmobAdaptersThread, ARewardedLoadReplacesTheObjectStillLoading) {
    Build();
    AD::Admob::VideoAd ad(*world.settings);
    ad.Initialize("video-unit");
    auto first = world.admob.RewardedAds().back();
    // The first load has not been answered yet, so this request overlaps it and the newer object
    // has to win.
    ad.LoadAd();
    auto second = world.admob.RewardedAds().back();
    ASSERT_NE(first, second);
    first->CompleteLoad();
    EXPECT_FALSE(ad.IsAdLoaded());  // the old object is no longer asked
    second->CompleteLoad();
    EXPECT_TRUE(ad.IsAdLoaded());
    ad.ShowAd(log.Action());
    FakeAdmobSdk::OnOtherThread([&] { first->EarnReward(); });  // not heard any more
    world.Frames(1);
    // The shown object sent no event, so any result here would have come from the replaced one. An
    // adapter still listening to it would deliver Watched for an ad that is still open.
    EXPECT_TRUE(log.results.empty());
}

TEST_F(AdmobAdaptersThread, DisabledAdmobLoadsNothingAndReportsNotReady) {
    Build(false);
    AllThree ads(*world.settings);
    auto& [inter, video, banner] = ads;
    EXPECT_TRUE(world.admob.Interstitials()[0]->Loads().empty());
    // The interstitial and the banner make their SDK object in Initialize and merely skip the
    // load. The rewarded object exists only for a load, so here there is none at all.
    EXPECT_TRUE(world.admob.RewardedAds().empty());
    EXPECT_TRUE(world.admob.Banners()[0]->Loads().empty());
    inter.ShowAd(log.Action());
    video.ShowAd(log.Action());
    // The interstitial has answered already; the rewarded NotReady waits in the executor for this
    // frame. Hence two results, in the order of the calls.
    world.Frames(1);
    EXPECT_EQ(log.results, (std::vector<AdsResult>{AdsResult::NotReady, AdsResult::NotReady}));
}

TEST_F(AdmobAdaptersThread, BannerHidesOnItsFirstLoadAndReportsItOnce) {
    Build();
    AD::Admob::BannerAd banner(*world.settings);
    std::vector<std::thread::id> reports;
    // Subscribed before Initialize, which starts the load, so the single event cannot be missed.
    // The handler runs on the SDK's thread and just records which one it was.
    banner.OnLoadedEvent.Add([&](AD::IBanner* b) {
        EXPECT_EQ(b, &banner);
        reports.push_back(std::this_thread::get_id());
    });
    banner.Initialize("banner-unit");
    auto& view = *world.admob.Banners()[0];
    EXPECT_EQ(view.unitId, "banner-unit");
    EXPECT_EQ(view.size.width, 320);
    EXPECT_EQ(view.size.height, 50);
    EXPECT_EQ(view.position, Platform::AdmobAdPosition::Bottom);
    ASSERT_EQ(view.Loads().size(), 1u);
    EXPECT_EQ(*view.Loads()[0].Extra("npa"), "1");

    FakeAdmobSdk::OnOtherThread([&] { view.CompleteLoad(); });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0], std::this_thread::get_id());  // raised where the SDK raised it
    world.Frames(1);  // the hide reaches the UI thread, the main thread here
    EXPECT_FALSE(view.Visible());
    // The banner stays hidden after its first load until it is told to show, which leaves the
    // choice between the networks to the mediation.
    banner.Show();
    FakeAdmobSdk::OnOtherThread([&] { view.CompleteLoad(); });  // a refresh
    // The refresh must neither report again nor hide the banner, or a banner on screen would
    // vanish with each new ad.
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(view.HideCount(), 1);
    EXPECT_TRUE(view.Visible());
}

TEST_F(AdmobAdaptersThread, FailedLoadsWriteOneLineEachAndChangeNothing) {
    Build();
    const AllThree ads(*world.settings);
    FakeAdmobSdk::OnOtherThread([&] {
        world.admob.Interstitials()[0]->FailLoad(Platform::AdmobLoadError{"No fill"});
        world.admob.RewardedAds()[0]->FailLoad(Platform::AdmobLoadError{"Timeout"});
        world.admob.Banners()[0]->FailLoad(Platform::AdmobLoadError{"Network"});
        // A failure may come without error details; the line is then still written, with nothing
        // after "is ".
        world.admob.Banners()[0]->FailLoad(std::nullopt);
    });
    // The whole list is compared, so an extra line fails the test as well as a missing one.
    EXPECT_EQ(world.platform.log.Infos(),
              (std::vector<std::string>{"interstitialAd FailedToLoadError Message is No fill",
                                        "rewardedAd loadAdError Message is Timeout",
                                        "bannerAd loadAdError Message is Network",
                                        "bannerAd loadAdError Message is "}));
    // The frames give any queued work the chance to run, so the unchanged counts below show that a
    // failed load is not retried by itself.
    world.Frames(2);
    EXPECT_EQ(world.admob.Interstitials()[0]->Loads().size(), 1u);
    EXPECT_EQ(world.admob.RewardedAds().size(), 1u);
    EXPECT_EQ(world.admob.Banners()[0]->Loads().size(), 1u);
}

}  // namespace
}  // namespace AdsTests
