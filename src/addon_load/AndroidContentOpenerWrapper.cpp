/*
 * Passes a file path to a static Java method, using a class handle and an activity handle kept in
 * one record per scene. OpenContent asks AJC and Context for them, and each fills its own empty
 * handle on demand. A lookup that throws leaves its handle empty, so the next call tries again.
 */
#include "addon_load/AndroidContentOpenerWrapper.h"

#include <memory>

#include "engine/Scene.h"
#include "platform/Services.h"

namespace AddonLoad {
namespace {
// What the wrapper keeps for one scene.
struct OpenerBridge {
    Platform::IJavaBridge& java;
    Platform::JavaHandle m_ajc;
    Platform::JavaHandle m_context;
};
OpenerBridge& TheOpenerBridge() {
    return Engine::SceneSingletons::Current("AndroidContentOpenerWrapper")
        .Get<OpenerBridge>([](Engine::Scene& scene) {
            return std::make_unique<OpenerBridge>(OpenerBridge{scene.Services().java, {}, {}});
        });
}
}  // namespace

const Platform::JavaHandle& AndroidContentOpenerWrapper::AJC() {
    OpenerBridge& s = TheOpenerBridge();
    if (!s.m_ajc) s.m_ajc = s.java.FindClass(PluginClass);
    return s.m_ajc;
}

const Platform::JavaHandle& AndroidContentOpenerWrapper::Context() {
    OpenerBridge& s = TheOpenerBridge();
    if (!s.m_context) {
        Platform::IJavaBridge& java = s.java;
        Platform::JavaHandle player = java.FindClass(java.playerClass);
        // The player class is needed only to read the activity field, so its handle is released on
        // the normal and the throwing path alike.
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
    OpenerBridge& s = TheOpenerBridge();
    s.java.CallStaticVoid(AJC(), "OpenContent", {Context(), filePath});
}

}  // namespace AddonLoad
