#include "addon_load/NativeMessageBoxShowerWrapper.h"

#include <stdexcept>

#include "platform/ILog.h"

namespace UI {

namespace {
struct State {
    Platform::IJavaBridge* java = nullptr;
    Platform::ILog* log = nullptr;
    bool initialized = false;
    Platform::JavaHandle androidMessageBoxObject;
    std::exception_ptr initError;
};
State& TheState() {
    static State state;
    return state;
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

void NativeMessageBoxShowerWrapper::Bind(Platform::IJavaBridge& java, Platform::ILog& log) {
    TheState().java = &java;
    TheState().log = &log;
}

void NativeMessageBoxShowerWrapper::Reset() {
    State& s = TheState();
    s.initialized = false;
    s.androidMessageBoxObject.reset();
    s.initError = nullptr;
}

Platform::JavaHandle& NativeMessageBoxShowerWrapper::Plugin() {
    State& s = TheState();
    if (!s.java || !s.log) throw std::logic_error("NativeMessageBoxShowerWrapper used before it was bound");
    if (!s.initialized) {
        s.initialized = true;
        try {
            Platform::JavaHandle activity = CurrentActivity(*s.java);
            Platform::JavaHandle cls = s.java->FindClass(PluginClass);
            s.androidMessageBoxObject = s.java->NewObject(cls, {activity});
        } catch (...) {
            s.initError = std::current_exception();
        }
    }
    if (s.initError) std::rethrow_exception(s.initError);
    return s.androidMessageBoxObject;
}

void NativeMessageBoxShowerWrapper::Show(const std::string& message) {
    Platform::JavaHandle& plugin = Plugin();
    TheState().java->CallVoid(plugin, "Show", {message});
    TheState().log->Info(message);
}

}  // namespace UI
