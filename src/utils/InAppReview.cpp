/*
 * Chooses between the in-app review and the store page by one stored key. The review routine waits
 * for two steps in turn, request and launch, and a reported failure of either falls back to the
 * link built in OnCreate.
 */
#include "utils/InAppReview.h"

#include "platform/Services.h"

namespace Utils {

void InAppReview::OnCreate() {
    const Platform::IAppInfo& app = Services().appInfo;
    _appBundleUrl = "https://" + app.StoreWebHost() + "/store/apps/details?id=" + app.PackageId();
}

void InAppReview::RateUs() {
    Platform::ISettingsStore& settings = Services().settings;
    // Only the key's presence counts, not its value.
    if (settings.HasKey(UserRatedUsKey)) {
        RateByLink();
        return;
    }
    settings.SetInt(UserRatedUsKey, 1);
    StartRoutine(RateInApp());
}

Engine::Routine InAppReview::RateInApp() {
    // Held in the routine's frame, the client lives through both waits.
    std::unique_ptr<Platform::IReviewClient> client = Services().review.CreateClient();
    std::shared_ptr<Platform::IReviewFlowRequest> request = client->RequestReviewFlow();
    while (!request->IsDone()) co_await Engine::NextFrame{};
    if (!request->IsSuccessful()) {
        RateByLink();
        co_return;
    }
    std::shared_ptr<Platform::IReviewOperation> launch =
        client->LaunchReviewFlow(request->Result());
    while (!launch->IsDone()) co_await Engine::NextFrame{};
    if (!launch->IsSuccessful()) RateByLink();
}

void InAppReview::RateByLink() { Services().browser.OpenUrl(_appBundleUrl); }

}  // namespace Utils
