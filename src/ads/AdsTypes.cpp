// Scene fields of advertising: the settings, the controller with its native-ad slots, the
// install button's ad gate and the consent toggles.
#include "ads/AdsTypes.h"

#include "addon_load/AddonLoadFields.h"
#include "addon_load/AddonLoader.h"
#include "ads/AdsController.h"
#include "ads/AdsFields.h"
#include "ads/AdsRunner.h"
#include "ads/settings/AdSettings.h"
#include "ads/ui/AdsToggleDefaultState.h"
#include "ads/ui/PrivacyPolicyLink.h"
#include "engine/ui/Toggle.h"
#include "scene/engine_types/RecordReaders.h"

namespace SceneFile {

// Each chain names a component type, then attaches its fields, rules and operations through member
// pointers and small lambdas. The quoted names are the ones scene data uses, so changing one
// affects the scenes, while a C++ member can be renamed with just its pointer here following.
void RegisterAdsTypes(TypeRegistry& registry) {
    using AD::Settings::AdSettings;
    // Three fields decide where the AdMob keys come from: configUrl, AdmobTestConfigBase in test
    // mode, and defaultKeys as the fallback. isTestAds switches both networks at once, whereas
    // each network has its own enabling flag. The two cool-downs belong to separate formats: 30 in
    // interAdCoolDown sets half a minute between interstitials and says nothing about rewarded
    // videos.
    registry
        .Add<AdSettings>("AdSettings",
                         "the advertising configuration; created before every other ad component")
        .Field("AdmobTestConfigBase", &AdSettings::AdmobTestConfigBase,
               "where test mode finds the AdMob keys document /tsste.json: an http(s):// or "
               "file:// base; "
               "empty: the packaged assets")
        .Field("isTestAds", &AdSettings::isTestAds, "run both networks in test mode")
        .Field("interAdCoolDown", &AdSettings::interAdCoolDown,
               "seconds after an interstitial before the next")
        .Field("videoAdCoolDown", &AdSettings::videoAdCoolDown,
               "seconds after a rewarded video before the next")
        .Field("isAdmobEnabled", &AdSettings::isAdmobEnabled, "use AdMob")
        .Field("configUrl", &AdSettings::configUrl, "address of the AdMob keys document")
        .Field("defaultKeys", &AdSettings::defaultKeys,
               "AdMob keys used when the document cannot be had")
        .Field("isUnityAdsEnabled", &AdSettings::isUnityAdsEnabled, "use Unity Ads")
        .Field("gameId", &AdSettings::gameId, "the Unity Ads game id");

    // Shows without a result handler: for scripts and plain controls (the install button uses
    // AdsRunner, which goes on with the load).
    using AD::AdsController;
    // The show operations pass an empty callback, which AdsResultAction permits, so the outcome is
    // dropped and nothing follows the ad. They need lambdas because an operation receives just the
    // component, while both show methods also take a handler. StartLoadingAds must have run before
    // a show can find an ad; running it again does nothing.
    registry
        .Add<AdsController>("AdsController",
                            "loads and shows the ads of both networks, with mediation")
        .Field("adSettings", &AdsController::adSettings, "the scene's AdSettings")
        .Rule(&AdsController::AdSettingsProblem)
        .Field("nativeGameObjects", &AdsController::nativeGameObjects,
               "the native ad slots of the pages")
        .Operation(
            "StartLoadingAds", [](AdsController& a) { a.StartLoadingAds(); },
            "starts loading every ad")
        .Operation(
            "ShowInterAd", [](AdsController& a) { a.ShowInterAd({}); },
            "shows an interstitial when one is loaded")
        .Operation(
            "ShowVideoAd", [](AdsController& a) { a.ShowVideoAd({}); },
            "shows a rewarded video when one is loaded");

    using AD::AdsRunner;
    // The operations take no argument because the runner decides itself what follows the ad, using
    // the two components linked here. A button therefore only has to name one of them.
    registry
        .Add<AdsRunner>("AdsRunner",
                        "the install button's ad gate: shows an ad, then starts the load")
        .Field("adsController", &AdsRunner::adsController, "the scene's AdsController")
        .Field("addonLoader", &AdsRunner::addonLoader, "the loader started after the ad")
        .Operation(
            "ShowInterAdWithRewardAction", [](AdsRunner& r) { r.ShowInterAdWithRewardAction(); },
            "an interstitial, then the load")
        .Operation(
            "ShowVideoAdWithRewardAction", [](AdsRunner& r) { r.ShowVideoAdWithRewardAction(); },
            "a rewarded video, then the load when it was watched");

    using AD::UI::AdsToggleDefaultState;
    // One component answers for one network, so a page that asks about both needs two. The two
    // operations run in opposite directions: ApplyToggleStateToAds goes from toggle to stored
    // choice, ShowStoredChoice from stored choice to toggle. After the latter an off toggle can
    // mean either a refusal or no choice yet.
    registry
        .Add<AdsToggleDefaultState>(
            "AdsToggleDefaultState",
            "a consent toggle: writes its state as one network's personalisation choice")
        .Needs<Engine::Toggle>()
        .Enum("mediator", &AdsToggleDefaultState::mediator,
              {{"Admob", AD::AdsMediator::Admob}, {"UnityAds", AD::AdsMediator::UnityAds}},
              "the network it answers for")
        .Field("adSettings", &AdsToggleDefaultState::adSettings, "the scene's AdSettings")
        .Rule(&AdsToggleDefaultState::AdSettingsProblem)
        .Operation(
            "ApplyToggleStateToAds", [](AdsToggleDefaultState& t) { t.ApplyToggleStateToAds(); },
            "stores the toggle's state as the network's choice")
        .Operation(
            "ShowStoredChoice", [](AdsToggleDefaultState& t) { t.ShowStoredChoice(); },
            "sets the toggle to the stored choice (off when none was made)");
    // The address is scene data, so the policy can move without a code change; AddressProblem is
    // the rule that checks it.
    registry
        .Add<AD::UI::PrivacyPolicyLink>("PrivacyPolicyLink",
                                        "the app's privacy policy, opened in the browser")
        .Field("privacyPolicyUrl", &AD::UI::PrivacyPolicyLink::privacyPolicyUrl,
               "the policy's https address")
        .Rule(&AD::UI::PrivacyPolicyLink::AddressProblem)
        .Operation(
            "Open", [](AD::UI::PrivacyPolicyLink& l) { l.Open(); },
            "opens the policy in the browser");
}

}  // namespace SceneFile
