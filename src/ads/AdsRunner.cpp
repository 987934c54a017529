#include "ads/AdsRunner.h"

#include "addon_load/AddonLoader.h"
#include "ads/AdsController.h"
#include "engine/CloneMap.h"

namespace AD {

void AdsRunner::ShowInterAdWithRewardAction() {
    adsController->ShowInterAd([this](AdsResult) { LoadAddon(); });
}

void AdsRunner::ShowVideoAdWithRewardAction() {
    adsController->ShowVideoAd([this](AdsResult) { LoadAddon(); });
}

void AdsRunner::LoadAddon() { addonLoader->AddonLoad(addonLoader->ModName()); }

void AdsRunner::RemapReferences(const Engine::CloneMap& map) {
    adsController = map.Remap(adsController);
    addonLoader = map.Remap(addonLoader);
}

}  // namespace AD
