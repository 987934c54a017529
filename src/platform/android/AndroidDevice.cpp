#include "platform/android/AndroidDevice.h"

namespace Platform {

bool AndroidDevice::IsAppInstalled(const std::string& packageId) const {
    // Both local handles go at once, whatever the call does.
    const ReleasedAtEnd glue(_java, _java.FindClass(_java.playerClass));
    const ReleasedAtEnd activity(_java,
                                 _java.GetStaticObjectField(glue.Get(), _java.activityField));
    return _java.CallStaticBoolean(glue.Get(), "IsAppInstalled", {activity.Get(), packageId});
}

}  // namespace Platform
