#include "platform/jni/JniObject.h"

#include "platform/Errors.h"

namespace Platform::Jni {

namespace {

// The JDK's jni.h declares AttachCurrentThread with void**, Android's with JNIEnv**.
template <typename Vm>
jint AttachCurrentThread(Vm& vm, JNIEnv** env) {
    if constexpr (requires { vm.AttachCurrentThread(env, nullptr); }) {
        return vm.AttachCurrentThread(env, nullptr);
    } else {
        return vm.AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
    }
}

}  // namespace

JniObject::~JniObject() {
    if (!_ref) return;
    JNIEnv* env = nullptr;
    const jint state = _vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) {
        env->DeleteGlobalRef(_ref);
    } else if (state == JNI_EDETACHED && AttachCurrentThread(_vm, &env) == JNI_OK) {
        env->DeleteGlobalRef(_ref);
        _vm.DetachCurrentThread();
    }
    // Otherwise the VM is gone or refuses the thread: the reference goes with the process.
}

jobject JniObject::Get() const {
    if (!_ref) throw JavaError("Java handle used after it was released");
    return _ref;
}

void JniObject::Release(JNIEnv& env) {
    if (!_ref) return;
    env.DeleteGlobalRef(_ref);
    _ref = nullptr;
}

}  // namespace Platform::Jni
