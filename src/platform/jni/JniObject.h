#pragma once
// A handle of the JNI bridge: one JNI global reference to a Java object (a class is an object
// too). The reference stays valid across calls and threads until the handle is released or its
// last holder lets go of it; then it is deleted, so the Java object can be collected.
//
// Deleting needs the calling thread to be attached to the VM; a thread that is not is attached for
// the moment of the deletion. The VM must outlive every handle (a VM is never destroyed while the
// process runs, on Android or in the tests).
#include <jni.h>

#include "platform/IJavaBridge.h"

namespace Platform::Jni {

class JniObject : public JavaObject {
public:
    // Takes over a global reference (not nullptr).
    JniObject(JavaVM& vm, jobject globalRef) : _vm(vm), _ref(globalRef) {}
    ~JniObject() override;
    JniObject(const JniObject&) = delete;
    JniObject& operator=(const JniObject&) = delete;

    // The reference; JavaError once the handle was released.
    jobject Get() const;
    // Deletes the reference now; later uses fail. Releasing twice does nothing.
    void Release(JNIEnv& env);

private:
    JavaVM& _vm;
    jobject _ref;
};

}  // namespace Platform::Jni
