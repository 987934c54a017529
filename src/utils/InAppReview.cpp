#include "utils/InAppReview.h"

#include "platform/Services.h"

namespace Utils {

void InAppReview::OnCreate() {
    const Platform::IAppInfo& app = Services().appInfo;
    _appBundleUrl = "https://" + app.StoreWebHost() + "/store/apps/details?id=" + app.PackageId();
}

void InAppReview::RateUs() {
    if (Services().settings.HasKey(UserRatedUsKey) || !_runningReview.expired()) {
        RateByLink();
        return;
    }
    StartRoutine(RateInApp());
}

Engine::Routine InAppReview::RateInApp() {
    const auto running = std::make_shared<const bool>(true);
    _runningReview = running;
    std::unique_ptr<Platform::IReviewClient> client = Services().review.CreateClient();
    std::shared_ptr<Platform::IReviewFlowRequest> request = client->RequestReviewFlow();
    while (!request->IsDone()) co_await Engine::NextFrame{};
    if (!request->IsSuccessful()) {
        RateByLink();
        co_return;
    }
    // The service has taken the request: from here on the review is spent, whatever the launch
    // does, as the store allows a few in-app reviews only.
    Services().settings.SetInt(UserRatedUsKey, 1);
    std::shared_ptr<Platform::IReviewOperation> launch =
        client->LaunchReviewFlow(request->Result());
    while (!launch->IsDone()) co_await Engine::NextFrame{};
    if (!launch->IsSuccessful()) RateByLink();
}

void InAppReview::RateByLink() { Services().browser.OpenUrl(_appBundleUrl); }

}  // namespace Utils
