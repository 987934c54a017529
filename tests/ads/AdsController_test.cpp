// The controller's start: the keys fetch and both networks are started once, however often the
// loading screen that starts them is shown.
#include "ads/AdsController.h"

#include <gtest/gtest.h>

#include "ads/AdsWorld.h"

namespace AdsTests {
namespace {

// What starting the networks made: one of each when they were started once.
struct Started {
    std::size_t keyFetches, admobInitializations, admobBanners, admobInterstitials,
        unityInitializations, unityBannerLoads;
    bool operator==(const Started&) const = default;
};

Started WhatWasStarted(AdsWorld& world) {
    return {world.platform.fakeHttp.Count(),
            static_cast<std::size_t>(world.admob.InitializeCalls()),
            world.admob.Banners().size(),
            world.admob.Interstitials().size(),
            world.unity.InitializeCalls().size(),
            world.unity.BannerLoads().size()};
}

// Ends every keys fetch still under way and has the Unity Ads SDK report ready to each listener
// that started it again, as the network and the SDK would.
void AnswerWhatWasAskedAgain(AdsWorld& world, std::size_t unityInitializationsBefore) {
    for (const auto& request : world.platform.fakeHttp.Requests()) {
        if (!request->IsDone()) request->Fail(Platform::HttpResult::ConnectionError, "offline");
    }
    world.Frames(1);
    if (world.unity.InitializeCalls().size() > unityInitializationsBefore) {
        world.unity.CompleteInitialization();
    }
    world.Frames(1);
}

void PrintTo(const Started& s, std::ostream* os) {
    *os << "keys " << s.keyFetches << ", admob " << s.admobInitializations << " init "
        << s.admobBanners << " banners " << s.admobInterstitials << " interstitials, unity "
        << s.unityInitializations << " init " << s.unityBannerLoads << " banner loads";
}

}  // namespace

TEST(AdsControllerStart, StartingAnAlreadyStartedControllerDoesNothing) {
    const Started once{1, 1, 1, 1, 1, 1};
    AdsWorld world;
    world.Build();
    world.StartBothNetworks();
    ASSERT_EQ(WhatWasStarted(world), once);

    // Shown again (the consent page closed once more from "Privacy choices"), before and after
    // the networks are ready.
    world.controller->StartLoadingAds();
    AnswerWhatWasAskedAgain(world, 1);
    world.controller->StartLoadingAds();
    AnswerWhatWasAskedAgain(world, 1);
    EXPECT_EQ(WhatWasStarted(world), once);
    EXPECT_TRUE(world.failures.failures.empty());
}

TEST(AdsControllerStart, ASecondStartWhileTheKeysAreFetchedWaitsForTheSameFetch) {
    AdsWorld world;
    world.Build();
    world.controller->StartLoadingAds();
    world.controller->StartLoadingAds();
    EXPECT_EQ(world.platform.fakeHttp.Count(), 1u);
    AnswerWhatWasAskedAgain(world, 0);
    EXPECT_EQ(WhatWasStarted(world), (Started{1, 1, 1, 1, 1, 1}));
}

}  // namespace AdsTests
