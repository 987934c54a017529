/*
 * Sends messages to a Java notice object and then to a log. Show gets the object from Plugin,
 * which builds it on the first call, and both share one NoticeBridge held by the scene's
 * singletons. UseLog changes only the log pointer in that record, so it needs no Java object to
 * exist yet.
 */
#include "addon_load/NativeMessageBoxShowerWrapper.h"

#include <memory>

#include "engine/Scene.h"
#include "platform/ILog.h"
#include "platform/Services.h"

namespace UI {

namespace {

// What the wrapper keeps for one scene.
struct NoticeBridge {
    Platform::IJavaBridge& java;
    // A pointer, not a reference, so that UseLog can replace it. The log is not owned and must
    // live as long as notices are written to it.
    Platform::ILog* log;
    bool initialized = false;
    Platform::JavaHandle androidMessageBoxObject;
    std::exception_ptr initError;
};

NoticeBridge& BridgeOf(Engine::SceneSingletons& singletons) {
    return singletons.Get<NoticeBridge>([](Engine::Scene& scene) {
        Platform::Services& services = scene.Services();
        return std::make_unique<NoticeBridge>(
            NoticeBridge{services.java, &services.log, false, {}, nullptr});
    });
}

NoticeBridge& TheNoticeBridge() {
    return BridgeOf(Engine::SceneSingletons::Current("NativeMessageBoxShowerWrapper"));
}

Platform::JavaHandle CurrentActivity(Platform::IJavaBridge& java) {
    Platform::JavaHandle player = java.FindClass(java.playerClass);
    try {
        Platform::JavaHandle activity = java.GetStaticObjectField(player, java.activityField);
        java.Release(player);
        return activity;
    } catch (...) {
        java.Release(player);
        throw;
    }
}
}  // namespace

void NativeMessageBoxShowerWrapper::UseLog(Engine::Scene& scene, Platform::ILog& log) {
    BridgeOf(scene.Singletons()).log = &log;
}

Platform::JavaHandle& NativeMessageBoxShowerWrapper::Plugin() {
    NoticeBridge& s = TheNoticeBridge();
    if (!s.initialized) {
        // Set before the attempt, so a failure is not retried: the catch block stores the
        // exception, and this call and later ones rethrow it below.
        s.initialized = true;
        try {
            Platform::JavaHandle activity = CurrentActivity(s.java);
            Platform::JavaHandle cls = s.java.FindClass(PluginClass);
            s.androidMessageBoxObject = s.java.NewObject(cls, {activity});
        } catch (...) {
            s.initError = std::current_exception();
        }
    }
    if (s.initError) std::rethrow_exception(s.initError);
    return s.androidMessageBoxObject;
}

void NativeMessageBoxShowerWrapper::Show(const std::string& message) {
    Platform::JavaHandle& plugin = Plugin();
    NoticeBridge& s = TheNoticeBridge();
    // The Java call comes first, so a notice that throws is not logged as shown.
    s.java.CallVoid(plugin, "Show", {message});
    s.log->Info(message);
}

}  // namespace UI
