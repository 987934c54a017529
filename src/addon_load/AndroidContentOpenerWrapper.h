#pragma once
// The bridge to the content-opener plugin (Java class
// com.vellumgrove.tamsk.unityplugin.ContentOpener): hands a file to the app that opens it (the
// game imports the add-on). The class is looked up on first use, through the current scene's
// platform services (java), and kept while that scene lives (the app has one scene;
// Engine::SceneSingletons). The activity is read from the glue at each call and released after
// it: Android recreates the activity (rotation, language, dark mode) while the scene lives on, and
// one kept would leak and be handed to the plugin after its end. Main thread only.
#include <string>

#include "platform/IJavaBridge.h"

namespace AddonLoad {

class AndroidContentOpenerWrapper {
public:
    static constexpr const char* PluginClass = "com.vellumgrove.tamsk.unityplugin.ContentOpener";

    // Calls the static OpenContent(activity of the moment, filePath). Java failures (a missing glue
    // class or plugin, the plugin's exception) raise Platform::JavaError; none is kept, so the
    // next call tries again.
    static void OpenContent(const std::string& filePath);

private:
    static const Platform::JavaHandle& AJC();
    // The current activity, read now; the caller releases it.
    static Platform::JavaHandle Context();
};

}  // namespace AddonLoad
