#pragma once
// The bridge to the native notice plugin (Java class com.orlaquin.unity.MessageBox): made with the
// current activity on first use and kept for the life of the process. If making it fails, that
// first failure is kept and every Show fails with it.
#include <exception>
#include <string>

#include "platform/IJavaBridge.h"

namespace Platform {
class ILog;
}

namespace UI {

class NativeMessageBoxShowerWrapper {
public:
    static constexpr const char* PluginClass = "com.orlaquin.unity.MessageBox";

    // Shows the text as a short native notice, then writes it to the platform log.
    static void Show(const std::string& message);

    // The bridge and log used from now on (the app and tests bind them before the first Show).
    static void Bind(Platform::IJavaBridge& java, Platform::ILog& log);
    // Forgets the plugin object and a kept failure (tests).
    static void Reset();

private:
    static Platform::JavaHandle& Plugin();
};

}  // namespace UI
