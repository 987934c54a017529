#include "addon_load/AndroidContentOpenerWrapper.h"

#include <stdexcept>

namespace AddonLoad {
namespace {
struct State {
    Platform::IJavaBridge* java = nullptr;
    Platform::JavaHandle m_ajc;
    Platform::JavaHandle m_context;
};
State& TheState() {
    static State state;
    return state;
}
Platform::IJavaBridge& Java() {
    if (!TheState().java) throw std::logic_error("AndroidContentOpenerWrapper used before it was bound");
    return *TheState().java;
}
}  // namespace

void AndroidContentOpenerWrapper::Bind(Platform::IJavaBridge& java) { TheState().java = &java; }

void AndroidContentOpenerWrapper::Reset() {
    TheState().m_ajc.reset();
    TheState().m_context.reset();
}

const Platform::JavaHandle& AndroidContentOpenerWrapper::AJC() {
    State& s = TheState();
    if (!s.m_ajc) s.m_ajc = Java().FindClass(PluginClass);
    return s.m_ajc;
}

const Platform::JavaHandle& AndroidContentOpenerWrapper::Context() {
    State& s = TheState();
    if (!s.m_context) {
        Platform::IJavaBridge& java = Java();
        Platform::JavaHandle player = java.FindClass(java.playerClass);
        try {
            s.m_context = java.GetStaticObjectField(player, java.activityField);
        } catch (...) {
            java.Release(player);
            throw;
        }
        java.Release(player);
    }
    return s.m_context;
}

void AndroidContentOpenerWrapper::OpenContent(const std::string& filePath) {
    Java().CallStaticVoid(AJC(), "OpenContent", {Context(), filePath});
}

}  // namespace AddonLoad
