// Scene fields of advertising: the settings, the controller with its native-ad slots, the
// install button's ad gate and the consent toggles.
#include "addon_load/AddonLoader.h"
#include "ads/AdsController.h"
#include "ads/AdsRunner.h"
#include "ads/settings/AdSettings.h"
#include "ads/ui/AdsToggleDefaultState.h"
#include "ads/ui/PrivacyPolicyLink.h"
#include "scene/registry/BuiltInTypes.h"
#include "scene/registry/RecordReaders.h"

namespace SceneFile {

// References run one way through these types: AdsRunner points to AdsController, and both
// AdsController and AdsToggleDefaultState point to AdSettings. A scene therefore needs one
// settings object that the controller and the toggles share; with separate ones, a toggle would
// change settings the controller does not read.
void RegisterAdsTypes(TypeRegistry& registry) {
    using AD::Settings::AdSettings;
    // Plain data without operations. Each network has its own enable flag beside its own values,
    // so one can be switched off while its configuration stays filled in.
    registry.Add<AdSettings>("AdSettings")
        .Field("AdmobTestConfigUrl", &AdSettings::AdmobTestConfigUrl)
        .Field("isTestAds", &AdSettings::isTestAds)
        .Field("interAdCoolDown", &AdSettings::interAdCoolDown)
        .Field("videoAdCoolDown", &AdSettings::videoAdCoolDown)
        .Field("isAdmobEnabled", &AdSettings::isAdmobEnabled)
        .Field("configUrl", &AdSettings::configUrl)
        .Field("defaultKeys", &AdSettings::defaultKeys)
        .Field("isUnityAdsEnabled", &AdSettings::isUnityAdsEnabled)
        .Field("gameId", &AdSettings::gameId);

    // Shows without a result handler: for scripts and plain controls (the install button uses
    // AdsRunner, which goes on with the load).
    using AD::AdsController;
    // The {} passes a default-made handler, so whoever calls these operations is not told how the
    // show ended.
    registry.Add<AdsController>("AdsController")
        .Field("adSettings", &AdsController::adSettings)
        .Field("nativeGameObjects", &AdsController::nativeGameObjects)
        .Operation("StartLoadingAds", [](AdsController& a) { a.StartLoadingAds(); })
        .Operation("ShowInterAd", [](AdsController& a) { a.ShowInterAd({}); })
        .Operation("ShowVideoAd", [](AdsController& a) { a.ShowVideoAd({}); });

    using AD::AdsRunner;
    // The operations take no argument because both partners are fields: the controller that shows
    // the ad and the loader that goes on afterwards.
    registry.Add<AdsRunner>("AdsRunner")
        .Field("adsController", &AdsRunner::adsController)
        .Field("addonLoader", &AdsRunner::addonLoader)
        .Operation("ShowInterAdWithRewardAction",
                   [](AdsRunner& r) { r.ShowInterAdWithRewardAction(); })
        .Operation("ShowVideoAdWithRewardAction",
                   [](AdsRunner& r) { r.ShowVideoAdWithRewardAction(); });

    using AD::UI::AdsToggleDefaultState;
    // One component stands for one network, chosen by mediator. A consent screen for both needs
    // two of them, one with "Admob" and one with "UnityAds", pointing to the same adSettings.
    registry.Add<AdsToggleDefaultState>("AdsToggleDefaultState")
        .Enum("mediator", &AdsToggleDefaultState::mediator,
              {{"Admob", AD::AdsMediator::Admob}, {"UnityAds", AD::AdsMediator::UnityAds}})
        .Field("adSettings", &AdsToggleDefaultState::adSettings)
        .Operation("ApplyToggleStateToAds",
                   [](AdsToggleDefaultState& t) { t.ApplyToggleStateToAds(); })
        .Operation("ShowStoredChoice", [](AdsToggleDefaultState& t) { t.ShowStoredChoice(); });
    // The address is a field, so Open can be wired to a button without an argument.
    registry.Add<AD::UI::PrivacyPolicyLink>("PrivacyPolicyLink")
        .Field("privacyPolicyUrl", &AD::UI::PrivacyPolicyLink::privacyPolicyUrl)
        .Operation("Open", [](AD::UI::PrivacyPolicyLink& l) { l.Open(); });
}

}  // namespace SceneFile
