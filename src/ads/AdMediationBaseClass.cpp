#include "ads/AdMediationBaseClass.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "ads/RunDetached.h"
#include "ads/settings/AdSettings.h"
#include "engine/Scene.h"

namespace AD {

AdMediationBaseClass::AdMediationBaseClass(Settings::AdSettings& adSettings)
    : _adSettings(adSettings) {}

// Defined here because WorkerSleeps is only declared in the header, and unique_ptr needs the full
// type to delete it.
AdMediationBaseClass::~AdMediationBaseClass() = default;

void AdMediationBaseClass::ShowWithCoolDown(AdsResultAction resultAction,
                                            float (Settings::AdSettings::*coolDown)() const) {
    if (!_isCoolDownEnd) {
        if (resultAction) resultAction(AdsResult::NotReady);
        return;
    }
    IAds* ad = LoadedAd();
    if (ad) {
        // The cool-down length is read when the result arrives, not when the show starts.
        ad->ShowAd([this, resultAction, coolDown](AdsResult result) {
            if (resultAction) resultAction(result);
            RunDetached(_adSettings.GetScene(), WaitForCoolDown((_adSettings.*coolDown)()));
        });
        return;
    }
    if (resultAction) resultAction(AdsResult::NotReady);
    LoadAd();
}

Engine::Task<void> AdMediationBaseClass::WaitForCoolDown(float secondsToWait) {
    _isCoolDownEnd = false;
    co_await WaitForSeconds(secondsToWait);
    _isCoolDownEnd = true;
}

Engine::Task<void> AdMediationBaseClass::WaitForSeconds(float secondsToWait) {
    // The product of 32-bit floats, truncated toward zero to whole milliseconds.
    const float product = secondsToWait * 1000.0f;
    const auto milliseconds =
        std::chrono::milliseconds(static_cast<long long>(std::max(product, 0.0f)));
    // The flag is all the post touches, so the mediation may go before it comes.
    auto slept = std::make_shared<bool>(false);
    _adSettings.GetScene().Timer().PostAfter(Engine::DelayTimer::Clock::Wall, milliseconds,
                                             [slept] { *slept = true; });
    // A named awaiter: g++ 12 mishandles temporary awaiters that hold a std::function.
    Engine::WaitUntil sleepEnded{[slept] { return *slept; }};
    co_await sleepEnded;
}

}  // namespace AD
