#pragma once
// The advertising configuration of the scene. On creation it builds the settings of the two
// networks, which every other advertising component reaches through it; it must therefore be
// created before them.
#include <memory>
#include <string>

#include "ads/settings/AdmobKeys.h"
#include "ads/settings/AdmobSettings.h"
#include "ads/settings/UnityAdsSettings.h"
#include "engine/Component.h"

namespace AD::Settings {

class AdSettings : public Engine::ComponentOf<AdSettings> {
public:
    // The path of the test ad-keys document, which test mode fetches under AdmobTestConfigBase.
    static constexpr const char* AdmobTestConfigPath = "/tsste.json";
    // Where the test document lies: an http(s):// or file:// base that the path is appended to.
    // Empty (the default) means the app's packaged assets, so that test mode reads a file that
    // comes with the app and asks no host outside the machine.
    std::string AdmobTestConfigBase;

    // Scene data.
    bool isTestAds = false;
    float interAdCoolDown = 5;  // seconds
    float videoAdCoolDown = 5;  // seconds
    bool isAdmobEnabled = true;
    std::string configUrl;
    AdmobKeys defaultKeys;
    bool isUnityAdsEnabled = true;
    std::string gameId;

    AdSettings() = default;
    // A copy takes the scene data; it builds its own settings objects when it is created.
    AdSettings(const AdSettings& other);

    bool IsTestAds() const { return isTestAds; }
    // AdmobTestConfigBase (or the packaged assets) followed by AdmobTestConfigPath.
    std::string AdmobTestConfigUrl() const;
    float InterAdCoolDown() const { return interAdCoolDown; }
    float VideoAdCoolDown() const { return videoAdCoolDown; }
    // Both are errors before this component's creation.
    Settings::AdmobSettings& AdmobSettings() const;
    Settings::UnityAdsSettings& UnityAdsSettings() const;

protected:
    void OnCreate() override;

private:
    std::unique_ptr<Settings::AdmobSettings> _admobSettings;
    std::unique_ptr<Settings::UnityAdsSettings> _unityAdsSettings;
};

}  // namespace AD::Settings
