#pragma once
// The bridge to the content-opener plugin (Java class
// com.vellumgrove.tamsk.unityplugin.ContentOpener): hands a file to the app that opens it (the
// game imports the add-on). The class and the activity are looked up on first use, through the
// current scene's platform services (java), and kept while that scene lives (the app has one
// scene; Engine::SceneSingletons). Main thread only.
#include <string>

#include "platform/IJavaBridge.h"

namespace AddonLoad {

class AndroidContentOpenerWrapper {
public:
    static constexpr const char* PluginClass = "com.vellumgrove.tamsk.unityplugin.ContentOpener";

    // Calls the static OpenContent(activity, filePath). Java failures raise Platform::JavaError.
    static void OpenContent(const std::string& filePath);

private:
    static const Platform::JavaHandle& AJC();
    static const Platform::JavaHandle& Context();
};

}  // namespace AddonLoad
