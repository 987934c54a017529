/*
 * Registers a table of native functions on one Java class and passes each call to the engine
 * installed at that moment. OnLoad has to succeed before Java can call any of them; it also keeps
 * the VM and the class loader for later users. These two and the engine pointer are process-wide
 * atomics, because they can be set on one thread and read on another. A native looks the engine up
 * anew at every call, so Install takes effect from the next call on.
 */
#include "platform/jni/EngineNatives.h"

#include <atomic>
#include <stdexcept>
#include <vector>

#include "platform/jni/JavaText.h"
#include "platform/jni/LocalRef.h"
#include "platform/jni/NativeBoundary.h"

namespace Platform::Jni {

namespace {

// Not owned: Install only swaps the pointer and deletes nothing.
std::atomic<INativeEngine*> installedEngine{nullptr};
std::atomic<JavaVM*> loadedVm{nullptr};
std::atomic<jobject> appClassLoader{nullptr};

// Call it only inside a Guarded body, since its exception must not leave a JNI function.
INativeEngine& TheEngine() {
    INativeEngine* engine = installedEngine.load();
    if (!engine) throw std::logic_error("no engine is installed for the natives");
    return *engine;
}

void JNICALL NativeStart(JNIEnv* env, jclass, jstring dataDir, jstring assetsDir,
                         jint systemLanguage) {
    // The text is converted inside the guard too, because building the strings can throw.
    Guarded(env, [&] {
        TheEngine().Start(ToUtf8(*env, dataDir), ToUtf8(*env, assetsDir), systemLanguage);
    });
}

jint JNICALL NativeFrame(JNIEnv* env, jclass, jfloat dt) {
    return Guarded(env, [&] { return static_cast<jint>(TheEngine().Frame(dt)); });
}

void JNICALL NativeTouch(JNIEnv* env, jclass, jint action, jfloat x, jfloat y) {
    Guarded(env, [&] { TheEngine().Touch(action, x, y); });
}

void JNICALL NativeBack(JNIEnv* env, jclass) {
    Guarded(env, [&] { TheEngine().Back(); });
}

void JNICALL NativeLifecycle(JNIEnv* env, jclass, jint state) {
    Guarded(env, [&] { TheEngine().Lifecycle(state); });
}

void JNICALL NativeSurface(JNIEnv* env, jclass, jobject surface, jint width, jint height) {
    Guarded(env, [&] { TheEngine().Surface(*env, surface, width, height); });
}

void JNICALL NativeInsets(JNIEnv* env, jclass, jint left, jint top, jint right, jint bottom) {
    Guarded(env, [&] { TheEngine().Insets(left, top, right, bottom); });
}

void JNICALL NativeAdCallback(JNIEnv* env, jclass, jstring network, jstring event, jstring detail) {
    Guarded(env, [&] {
        TheEngine().AdCallback(ToUtf8(*env, network), ToUtf8(*env, event), ToUtf8(*env, detail));
    });
}

// The JDK's jni.h declares the name and signature as char*, Android's as const char*.
JNINativeMethod Native(const char* name, const char* signature, void* function) {
    using Text = decltype(JNINativeMethod::name);
    return {const_cast<Text>(name), const_cast<Text>(signature), function};
}

// The functions pass through void*, so the compiler cannot compare them with their signatures.
// Each signature must match the parameters after env and jclass: "(IFF)V" is jint, jfloat, jfloat
// and no result, as in NativeTouch.
std::vector<JNINativeMethod> EngineMethods() {
    return {
        Native("nativeStart", "(Ljava/lang/String;Ljava/lang/String;I)V",
               reinterpret_cast<void*>(&NativeStart)),
        Native("nativeFrame", "(F)I", reinterpret_cast<void*>(&NativeFrame)),
        Native("nativeTouch", "(IFF)V", reinterpret_cast<void*>(&NativeTouch)),
        Native("nativeBack", "()V", reinterpret_cast<void*>(&NativeBack)),
        Native("nativeLifecycle", "(I)V", reinterpret_cast<void*>(&NativeLifecycle)),
        Native("nativeSurface", "(Ljava/lang/Object;II)V", reinterpret_cast<void*>(&NativeSurface)),
        Native("nativeInsets", "(IIII)V", reinterpret_cast<void*>(&NativeInsets)),
        Native("nativeAdCallback", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               reinterpret_cast<void*>(&NativeAdCallback)),
    };
}

}  // namespace

jint EngineNatives::OnLoad(JavaVM& vm, std::span<const JNINativeMethod> extra) {
    JNIEnv* env = nullptr;
    if (vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    // The loading thread runs System.load for a class of the app, so FindClass sees the app's
    // classes here (and perhaps nowhere else).
    LocalRef<jclass> natives(*env, env->FindClass(ClassName));
    if (!natives) return JNI_ERR;
    std::vector<JNINativeMethod> methods = EngineMethods();
    // One call registers both lists, so an entry of extra that Java does not declare fails the
    // whole load.
    methods.insert(methods.end(), extra.begin(), extra.end());
    if (env->RegisterNatives(natives.Get(), methods.data(), static_cast<jint>(methods.size())) !=
        JNI_OK) {
        return JNI_ERR;
    }
    LocalRef<jclass> classClass(*env, env->GetObjectClass(natives.Get()));
    const jmethodID getClassLoader =
        env->GetMethodID(classClass.Get(), "getClassLoader", "()Ljava/lang/ClassLoader;");
    if (!getClassLoader) return JNI_ERR;
    LocalRef<jobject> loader(*env, env->CallObjectMethod(natives.Get(), getClassLoader));
    if (env->ExceptionCheck()) return JNI_ERR;
    // A class of the boot loader answers null: JNI FindClass then finds what that loader finds.
    if (loader) {
        // The local reference ends with the load; only a global one can be used later and on other
        // threads. The exchange hands back the loader of an earlier OnLoad, whose reference is
        // then deleted instead of leaking.
        jobject global = env->NewGlobalRef(loader.Get());
        if (!global) return JNI_ERR;
        if (jobject old = appClassLoader.exchange(global)) env->DeleteGlobalRef(old);
    }
    // Stored last, so a first load that fails leaves Vm() at nullptr.
    loadedVm.store(&vm);
    return JNI_VERSION_1_6;
}

void EngineNatives::Install(INativeEngine* engine) { installedEngine.store(engine); }

JavaVM* EngineNatives::Vm() { return loadedVm.load(); }

jobject EngineNatives::AppClassLoader() { return appClassLoader.load(); }

}  // namespace Platform::Jni
