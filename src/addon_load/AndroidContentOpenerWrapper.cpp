/*
 * Passes a file path to the static OpenContent of the Java plugin class, which is looked up once
 * per scene, while the current activity is asked for on each call.
 */
#include "addon_load/AndroidContentOpenerWrapper.h"

#include <memory>

#include "engine/Scene.h"
#include "platform/Services.h"

namespace AddonLoad {
namespace {
// What the wrapper keeps for one scene: the plugin class, never the activity.
struct OpenerBridge {
    Platform::IJavaBridge& java;
    Platform::JavaHandle m_ajc;
};
OpenerBridge& TheOpenerBridge() {
    return Engine::SceneSingletons::Current("AndroidContentOpenerWrapper")
        .Get<OpenerBridge>([](Engine::Scene& scene) {
            return std::make_unique<OpenerBridge>(OpenerBridge{scene.Services().java, {}});
        });
}
}  // namespace

const Platform::JavaHandle& AndroidContentOpenerWrapper::AJC() {
    OpenerBridge& s = TheOpenerBridge();
    // An empty handle means not looked up yet; if FindClass throws, it stays empty and the next
    // call tries again.
    if (!s.m_ajc) s.m_ajc = s.java.FindClass(PluginClass);
    return s.m_ajc;
}

Platform::JavaHandle AndroidContentOpenerWrapper::Context() {
    return TheOpenerBridge().java.CurrentActivity();
}

void AndroidContentOpenerWrapper::OpenContent(const std::string& filePath) {
    OpenerBridge& s = TheOpenerBridge();
    const Platform::JavaHandle& plugin = AJC();
    // Must stay a named local: a temporary would end before the call below uses its handle.
    const Platform::ReleasedAtEnd activity(s.java, Context());
    s.java.CallStaticVoid(plugin, "OpenContent", {activity.Get(), filePath});
}

}  // namespace AddonLoad
