#pragma once
// The ad SDKs and the JSON reader from the platform services, or a clear error when whoever built
// the services left them out.
#include "platform/Services.h"

namespace AD {

Platform::IAdmobSdk& AdmobSdk(const Platform::Services& services);
Platform::IUnityAdsSdk& UnityAdsSdk(const Platform::Services& services);
Platform::IJsonRecordReader& JsonReader(const Platform::Services& services);

}  // namespace AD
