// The banner mediation: the first banner to report loaded is shown for good, also when the two
// networks report at the same moment from two threads.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "ads/AdsWorld.h"

namespace AdsTests {
namespace {

TEST(BannerMediation, TheFirstLoadedBannerIsShownAndTheOtherStaysHidden) {
    for (bool admobFirst : {true, false}) {
        SCOPED_TRACE(admobFirst ? "AdMob first" : "Unity Ads first");
        AdsWorld world;
        world.Build();
        world.StartBothNetworks();
        auto& admobView = *world.admob.Banners().at(0);
        auto admobLoads = [&] {
            Platform::FakeAdmobSdk::OnOtherThread([&] { admobView.CompleteLoad(); });
        };
        if (admobFirst) {
            admobLoads();
            world.unity.CompleteBannerLoad();
        } else {
            world.unity.CompleteBannerLoad();
            admobLoads();
        }
        admobLoads();     // an AdMob refresh changes nothing
        world.Frames(1);  // the AdMob banner's calls reach the UI thread, the main thread here
        EXPECT_EQ(admobView.ShowCount(), admobFirst ? 1 : 0);
        EXPECT_EQ(world.unity.BannerShows().size(), admobFirst ? 0u : 1u);
        EXPECT_EQ(admobView.Visible(), admobFirst);
        EXPECT_EQ(world.unity.BannerVisible(), !admobFirst);
        EXPECT_NE(world.controller->BannerAd().FirstLoadedBanner(), nullptr);
    }
}

TEST(BannerMediation, ABannerThatNeverLoadsLeavesNothingShown) {
    AdsWorld world;
    world.Build();
    world.StartBothNetworks();
    world.unity.FailBannerLoad("no fill");
    EXPECT_EQ(world.controller->BannerAd().FirstLoadedBanner(), nullptr);
    EXPECT_EQ(world.admob.Banners().at(0)->ShowCount(), 0);
}

// The AdMob banner reports on an SDK thread while the Unity Ads one reports on the main thread.
// Each hands its calls of its SDK to the UI thread, so the winner is shown there.
TEST(BannerMediationThread, ExactlyOneBannerWinsARace) {
    int admobWins = 0;
    for (int round = 0; round < 200; ++round) {
        AdsWorld world;
        world.Build();
        world.StartBothNetworks();
        auto view = world.admob.Banners().at(0);
        std::barrier start(2);
        std::thread sdkThread([&] {
            start.arrive_and_wait();
            view->CompleteLoad();
        });
        start.arrive_and_wait();
        world.unity.CompleteBannerLoad();
        sdkThread.join();
        world.Frames(1);  // the AdMob banner's calls reach the UI thread, the main thread here

        const int shown = view->ShowCount() + static_cast<int>(world.unity.BannerShows().size());
        ASSERT_EQ(shown, 1) << "round " << round;
        EXPECT_EQ(view->HideCount(), 1);
        EXPECT_EQ(world.unity.BannerHides(), 1);
        admobWins += view->ShowCount();
    }
    // Either network may win; the point is that one does, every time.
    RecordProperty("admobWins", admobWins);
}

}  // namespace
}  // namespace AdsTests
