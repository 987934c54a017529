#pragma once
// The ad gate of the install button: shows an interstitial or a rewarded video and, whatever the
// result, starts the load of the current add-on.
#include "engine/Component.h"

namespace AddonLoad {
class AddonLoader;
}

namespace AD {

class AdsController;

class AdsRunner : public Engine::ComponentOf<AdsRunner> {
public:
    // Scene data.
    AdsController* adsController = nullptr;
    AddonLoad::AddonLoader* addonLoader = nullptr;

    void ShowInterAdWithRewardAction();
    void ShowVideoAdWithRewardAction();

    void ListReferences(Engine::References& refs) override;

private:
    void LoadAddon();
};

}  // namespace AD
