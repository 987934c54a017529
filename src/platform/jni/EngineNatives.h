#pragma once
// The engine's native methods, as the Java glue declares them in org.addonapp.glue.EngineNatives
// (the table is android/glue/NATIVES.md: keep it, EngineNatives.java and kMethods in step).
//
// OnLoad is the work of the library's JNI_OnLoad: it registers the natives with RegisterNatives
// (a name or signature that Java does not declare fails the load with Java's NoSuchMethodError),
// and takes the application's class loader, the loader of EngineNatives, once. JNI FindClass
// uses the calling thread's loader, which on Android sees only the system classes on a thread
// attached from native code; a bridge made with AppClassLoader() finds the app's classes on any
// thread.
//
// Each native hands its call to the engine the app installed (Install), converting text from
// UTF-16, and is guarded (NativeBoundary.h): whatever the engine throws arrives in Java as a
// RuntimeException with its text; so does a call while no engine is installed.
#include <jni.h>

#include <span>

#include "platform/jni/INativeEngine.h"

namespace Platform::Jni {

class EngineNatives {
public:
    static constexpr const char* ClassName = "org/addonapp/glue/EngineNatives";

    // Registers the natives, and those given in extra (for a test library), on EngineNatives,
    // found with the loading thread's loader, and keeps the VM and the class's loader. Answers
    // JNI_VERSION_1_6, or JNI_ERR with Java's exception pending, which fails the load with it.
    static jint OnLoad(JavaVM& vm, std::span<const JNINativeMethod> extra = {});

    // The engine the natives call from now on (nullptr: none); it must outlive its installation.
    // The app installs it before Java's first call (in JNI_OnLoad).
    static void Install(INativeEngine* engine);

    // The VM and the application's class loader (a global reference) kept by OnLoad; nullptr
    // before it.
    static JavaVM* Vm();
    static jobject AppClassLoader();
};

}  // namespace Platform::Jni
