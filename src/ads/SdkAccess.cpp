/*
 * Turns the nullable service members into references and throws std::logic_error naming the empty
 * Services field, so callers need no null check of their own and an incomplete set of services
 * shows at its first use.
 */
#include "ads/SdkAccess.h"

#include <stdexcept>

namespace AD {

Platform::IAdmobSdk& AdmobSdk(const Platform::Services& services) {
    if (!services.admob) throw std::logic_error("the platform services hold no AdMob SDK (Services::admob)");
    return *services.admob;
}

Platform::IUnityAdsSdk& UnityAdsSdk(const Platform::Services& services) {
    if (!services.unityAds) throw std::logic_error("the platform services hold no Unity Ads SDK (Services::unityAds)");
    return *services.unityAds;
}

Platform::IJsonRecordReader& JsonReader(const Platform::Services& services) {
    if (!services.json) throw std::logic_error("the platform services hold no JSON reader (Services::json)");
    return *services.json;
}

}  // namespace AD
