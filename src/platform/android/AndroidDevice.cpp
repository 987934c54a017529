#include "platform/android/AndroidDevice.h"

namespace Platform {

bool AndroidDevice::IsAppInstalled(const std::string& packageId) const {
    const JavaHandle glue = _java.FindClass(_java.playerClass);
    // Both local handles go at once, whatever the call does: this runs on the main thread, which
    // never returns to Java to free them.
    struct Releaser {
        IJavaBridge& java;
        JavaHandle handle;
        ~Releaser() {
            try {
                java.Release(handle);
            } catch (...) {  // the answer (or the call's own error) matters more
            }
        }
    };
    const Releaser glueRelease{_java, glue};
    const JavaHandle activity = _java.GetStaticObjectField(glue, _java.activityField);
    const Releaser activityRelease{_java, activity};
    return _java.CallStaticBoolean(glue, "IsAppInstalled", {activity, packageId});
}

}  // namespace Platform
