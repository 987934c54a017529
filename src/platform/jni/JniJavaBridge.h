#pragma once
// The Java bridge over JNI, for an Android build (and for the tests, against an in-process JVM).
//
// Handles are JNI global references (JniObject): they stay valid across calls for as long as they
// are held, which is how the plugin wrappers keep the plugin class, the plugin object and the
// activity for the life of the process. Every local reference the bridge makes inside an operation
// (the class found, a field's value before it becomes a handle, strings, reflection objects, a
// thrown exception) is deleted before the operation returns, whether it succeeds or fails: the
// engine's main thread never returns to Java, so nothing else would free them. Release deletes a
// handle's reference at once.
//
// Calls. Text arguments become java.lang.String (converted from UTF-8 through UTF-16, so every
// character arrives); handle arguments are passed as they are, an empty handle as Java null. The
// method or constructor is chosen by name, kind (static or instance) and arity among the public
// members of the class, as Java would: each parameter type must accept the argument's class (an
// activity subclass fits a Context parameter; null fits any reference type), and of several that
// fit the most specific is taken; none, or no single most specific one, is a JavaError. A method
// that returns a value is called all the same and the value is dropped.
//
// Failures raise Platform::JavaError: a class, field or member that does not exist or does not
// fit, a released or foreign handle, a calling thread that is not attached to the VM, and every
// Java exception, whose text ("<exception class>: <message>", then "; caused by ..." for each
// cause) follows what the bridge was doing. The exception is cleared, so the bridge stays usable.
//
// GetStaticObjectField reads a public static field of reference type; a null value gives an empty
// handle. FindClass takes dotted or slashed names. Given the application's class loader (the one
// EngineNatives takes at JNI_OnLoad), it resolves every name through that loader
// (Class.forName(name, true, loader), which initialises the class as JNI FindClass does), so the
// app's classes are found on any attached thread. Without one it uses JNI FindClass, which uses
// the calling thread's loader: on Android a thread attached from native code (a std::thread, an
// SDK's thread) sees only the system classes there, so that form is for the JVM tests' class path.
//
// The calling thread must be attached to the VM, for the constructor too. Not thread-safe: one
// thread at a time uses a bridge and its handles; a handle may be dropped anywhere.
#include <jni.h>

#include <string>
#include <vector>

#include "platform/IJavaBridge.h"
#include "platform/jni/LocalRef.h"

namespace Platform::Jni {

class JniJavaBridge : public IJavaBridge {
public:
    // The VM must outlive the bridge and its handles. The class loader (a local or global
    // reference, or nullptr) is kept as a global reference of the bridge's own.
    explicit JniJavaBridge(JavaVM& vm, jobject appClassLoader = nullptr);
    ~JniJavaBridge() override;
    JniJavaBridge(const JniJavaBridge&) = delete;
    JniJavaBridge& operator=(const JniJavaBridge&) = delete;

    JavaHandle FindClass(const std::string& className) override;
    JavaHandle GetStaticObjectField(const JavaHandle& cls, const std::string& field) override;
    JavaHandle NewObject(const JavaHandle& cls, const std::vector<JavaArg>& args) override;
    void CallStaticVoid(const JavaHandle& cls, const std::string& method,
                        const std::vector<JavaArg>& args) override;
    void CallVoid(const JavaHandle& obj, const std::string& method,
                  const std::vector<JavaArg>& args) override;
    bool CallStaticBoolean(const JavaHandle& cls, const std::string& method,
                           const std::vector<JavaArg>& args) override;
    void Release(const JavaHandle& handle) override;

private:
    enum class MemberKind { Constructor, StaticMethod, InstanceMethod };
    enum class ResultKind { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, Object };

    // The JNI form of a call's arguments; owns the strings made for it.
    struct Arguments {
        std::vector<jvalue> values;
        std::vector<LocalRef<jclass>> classes;  // nullptr for a Java null
        std::vector<LocalRef<jobject>> made;
    };
    struct Member {
        jmethodID id;
        ResultKind result;
    };

    JNIEnv& Env() const;
    jclass GlobalClass(JNIEnv& env, const char* name);
    jmethodID MethodId(JNIEnv& env, jclass cls, const char* name, const char* signature);
    JavaHandle Adopt(JNIEnv& env, jobject local, const std::string& context);
    jobject Unwrap(const JavaHandle& handle) const;
    jclass UnwrapClass(JNIEnv& env, const JavaHandle& handle, const std::string& context) const;
    Arguments Prepare(JNIEnv& env, const std::vector<JavaArg>& args,
                      const std::string& context) const;
    Member Resolve(JNIEnv& env, jclass cls, MemberKind kind, const std::string& name,
                   const Arguments& args, const std::string& context) const;
    void Invoke(JNIEnv& env, jclass cls, jobject obj, MemberKind kind, const std::string& method,
                const std::vector<JavaArg>& args);

    void ThrowIfPending(JNIEnv& env, const std::string& context) const;
    std::string Describe(JNIEnv& env, jthrowable thrown) const;
    std::string ClassName(JNIEnv& env, jclass cls) const;
    std::string ArgumentTypes(JNIEnv& env, const Arguments& args) const;
    bool IsPrimitive(JNIEnv& env, jclass cls, const std::string& context) const;

    JavaVM& _vm;
    jclass _classClass = nullptr;
    jclass _stringClass = nullptr;
    jobject _appClassLoader = nullptr;
    jmethodID _classForName = nullptr;
    jmethodID _classGetName = nullptr;
    jmethodID _classGetMethods = nullptr;
    jmethodID _classGetConstructors = nullptr;
    jmethodID _classGetField = nullptr;
    jmethodID _classIsPrimitive = nullptr;
    jmethodID _methodGetName = nullptr;
    jmethodID _methodGetParameterTypes = nullptr;
    jmethodID _methodGetReturnType = nullptr;
    jmethodID _methodGetModifiers = nullptr;
    jmethodID _constructorGetParameterTypes = nullptr;
    jmethodID _fieldGetModifiers = nullptr;
    jmethodID _fieldGetType = nullptr;
    jmethodID _throwableToString = nullptr;
    jmethodID _throwableGetCause = nullptr;
};

}  // namespace Platform::Jni
