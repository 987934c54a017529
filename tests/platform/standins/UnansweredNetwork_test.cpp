// The network of the layout check: every request is taken and none is answered; the stand-ins
// start no thread, so whatever did not call back at once never will.
#include "platform/standins/UnansweredNetwork.h"

#include <gtest/gtest.h>

namespace {

using Platform::HttpResult;

TEST(UnansweredNetwork, ARequestStaysInProgressUntilAbortedAndThenEndsAsAnAbort) {
    Platform::UnansweredHttpClient http;
    auto request = http.Get("https://example.org/addon.mcaddon");
    ASSERT_NE(request, nullptr);
    request->SetDownloadFile("/nonexistent/addon.mcaddon");
    request->Send();
    // Sending changes nothing a caller can see: no progress, no error and no end, even with a
    // download file that could not be written.
    EXPECT_EQ(request->State(), HttpResult::InProgress);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->DownloadProgress(), 0.0f);
    EXPECT_EQ(request->Error(), "");

    // Abort is what ends the request here, and it does so at once: the state is already
    // ConnectionError on the next line.
    request->Abort();
    EXPECT_EQ(request->State(), HttpResult::ConnectionError);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_NE(http.Get("https://example.org/other")->State(), HttpResult::ConnectionError)
        << "each request is its own";
}

// Counts success and failure alike, so a count of 0 shows that neither was reported.
struct InitListener : Platform::IUnityAdsInitializationListener {
    int calls = 0;
    void OnInitializationComplete() override { ++calls; }
    void OnInitializationFailed(Platform::UnityAdsInitializationError,
                                const std::string&) override {
        ++calls;
    }
};

TEST(UnansweredNetwork, AdSdksMakeTheirObjectsButNeverLoadOrCallBack) {
    Platform::UnansweredAdmobSdk admob;
    bool initialised = false;
    admob.Initialize([&] { initialised = true; });
    bool ran = false;
    // The work handed over is dropped, not queued for later; ran is still false at the end.
    admob.RunOnMainThread([&] { ran = true; });
    auto banner = admob.CreateBannerView("banner", {320, 50}, Platform::AdmobAdPosition::Bottom);
    auto interstitial = admob.CreateInterstitialAd("interstitial");
    auto rewarded = admob.CreateRewardedAd("rewarded");
    auto native = admob.CreateNativeAdLoader("native");
    // Fatal if one is null, since the objects are used directly below.
    ASSERT_TRUE(banner && interstitial && rewarded && native);
    int raised = 0;
    banner->OnAdLoaded.Add([&] { ++raised; });
    interstitial->OnAdClosed.Add([&] { ++raised; });
    banner->LoadAd({});
    banner->Show();
    interstitial->LoadAd({});
    // Showing an ad that never loaded is accepted silently and must not raise OnAdClosed either.
    interstitial->Show();
    rewarded->LoadAd({});
    native->LoadAd({});
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_FALSE(rewarded->IsLoaded());

    Platform::UnansweredUnityAdsSdk unity;
    InitListener listener;
    unity.Initialize("1234567", true, &listener);
    // No listener is needed, as a load is never answered.
    unity.Load("Interstitial_Android", nullptr);
    // The loaded and the failed callback both add to raised, so either outcome would be noticed.
    unity.LoadBanner("Banner_Android", {[&] { ++raised; }, [&](const std::string&) { ++raised; }});
    unity.ShowBanner("Banner_Android");
    EXPECT_FALSE(unity.IsInitialized());

    // Checked after the last call, so that a callback from one of the calls above would be seen.
    EXPECT_FALSE(initialised);
    EXPECT_FALSE(ran);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(listener.calls, 0);
}

}  // namespace
