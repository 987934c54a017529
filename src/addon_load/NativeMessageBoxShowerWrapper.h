#pragma once
// The bridge to the native notice plugin (Java class com.orlaquin.unity.MessageBox): made with the
// current activity on first use and kept while the current scene lives (the app has one scene).
// If making it fails, that first failure is kept and every Show fails with it.
//
// It reaches the Java classes through the current scene's platform services (java) and writes
// each shown text to the scene's log, or to the log given by UseLog. Its state is the scene's
// (Engine::SceneSingletons), so each test's scene starts afresh. Main thread only.
#include <exception>
#include <string>

#include "platform/IJavaBridge.h"

namespace Engine {
class Scene;
}

namespace Platform {
class ILog;
}

namespace UI {

class NativeMessageBoxShowerWrapper {
public:
    static constexpr const char* PluginClass = "com.orlaquin.unity.MessageBox";

    // Shows the text as a short native notice, then writes it to the log.
    static void Show(const std::string& message);

    // The log this scene's notices are written to after they are shown, in place of the scene's
    // platform log: for a platform whose notice plugin writes the notices itself.
    static void UseLog(Engine::Scene& scene, Platform::ILog& log);

private:
    static Platform::JavaHandle& Plugin();
};

}  // namespace UI
