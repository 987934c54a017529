/*
 * Shows an ad through the controller and loads the add-on from its result callback. NotReady and
 * Error load it too, and ModName is read only when the result arrives.
 */
#include "ads/AdsRunner.h"

#include "addon_load/AddonLoader.h"
#include "ads/AdsController.h"
#include "engine/References.h"

namespace AD {

void AdsRunner::ShowInterAdWithRewardAction() {
    adsController->ShowInterAd([this](AdsResult) { LoadAddon(); });
}

void AdsRunner::ShowVideoAdWithRewardAction() {
    adsController->ShowVideoAd([this](AdsResult) { LoadAddon(); });
}

void AdsRunner::LoadAddon() { addonLoader->AddonLoad(addonLoader->ModName()); }

void AdsRunner::ListReferences(Engine::References& refs) { refs(adsController, addonLoader); }

}  // namespace AD
