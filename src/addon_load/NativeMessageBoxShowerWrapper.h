#pragma once
// The bridge to the native notice plugin (Java class com.orlaquin.unity.MessageBox). Each Show
// makes the plugin object with the activity of that moment, read from the glue, and releases both
// after the call: Android recreates the activity (rotation, language, dark mode) while the scene
// lives on, and an object kept with the old one would leak it and show over a destroyed window.
// Only the plugin class is kept while the current scene lives (the app has one scene). A failure
// (no glue class or activity, the plugin's constructor or Show throws) fails that Show alone: the
// activity may be missing only for the moment between an old one's end and a new one's start.
//
// It reaches the Java classes through the current scene's platform services (java) and writes
// each shown text to the scene's log, or to the log given by UseLog. Its state is the scene's
// (Engine::SceneSingletons), so each test's scene starts afresh. Main thread only.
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
    // A plugin object made now with the current activity; the caller releases it.
    static Platform::JavaHandle Plugin();
};

}  // namespace UI
