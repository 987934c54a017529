/*
 * Shows a text through a Java plugin object that lives for a single call: Show has Plugin make it,
 * calls it, then logs the text. The class handle and the log pointer are shared in one
 * NoticeBridge per scene, which UseLog reaches through the scene it is given and Show through the
 * current one.
 */
#include "addon_load/NativeMessageBoxShowerWrapper.h"

#include <memory>

#include "engine/Scene.h"
#include "platform/ILog.h"
#include "platform/Services.h"

namespace UI {

namespace {

// What the wrapper keeps for one scene: the plugin class, never the activity or an object made
// with it.
struct NoticeBridge {
    Platform::IJavaBridge& java;
    Platform::ILog* log;
    Platform::JavaHandle pluginClass;
};

NoticeBridge& BridgeOf(Engine::SceneSingletons& singletons) {
    return singletons.Get<NoticeBridge>([](Engine::Scene& scene) {
        Platform::Services& services = scene.Services();
        return std::make_unique<NoticeBridge>(NoticeBridge{services.java, &services.log, {}});
    });
}

NoticeBridge& TheNoticeBridge() {
    return BridgeOf(Engine::SceneSingletons::Current("NativeMessageBoxShowerWrapper"));
}
}  // namespace

void NativeMessageBoxShowerWrapper::UseLog(Engine::Scene& scene, Platform::ILog& log) {
    BridgeOf(scene.Singletons()).log = &log;
}

Platform::JavaHandle NativeMessageBoxShowerWrapper::Plugin() {
    NoticeBridge& s = TheNoticeBridge();
    // If FindClass throws, the handle stays empty and the next call looks the class up again.
    if (!s.pluginClass) s.pluginClass = s.java.FindClass(PluginClass);
    // The guard releases the activity even when NewObject throws.
    const Platform::ReleasedAtEnd activity(s.java, s.java.CurrentActivity());
    return s.java.NewObject(s.pluginClass, {activity.Get()});
}

void NativeMessageBoxShowerWrapper::Show(const std::string& message) {
    NoticeBridge& s = TheNoticeBridge();
    const Platform::ReleasedAtEnd plugin(s.java, Plugin());
    s.java.CallVoid(plugin.Get(), "Show", {message});
    // Not reached when the Java call throws, so the log holds only notices that were passed on.
    s.log->Info(message);
}

}  // namespace UI
