#include "jni/JavaStage.h"

#include <sstream>
#include <stdexcept>

#include "jni/JavaVm.h"
#include "platform/jni/JavaText.h"

namespace JniTest {

namespace {

// A local frame for one helper call, so the helpers leave no local references behind.
class Frame {
public:
    // Asks for room for at least 16 local references. When the push fails the constructor throws,
    // so the destructor does not run and no foreign frame is popped.
    Frame() : _env(Env()) {
        if (_env.PushLocalFrame(16) != JNI_OK) throw std::runtime_error("PushLocalFrame failed");
    }
    // Popping frees the local references made since the push, also when an exception unwinds. What
    // must outlive the frame has to be a global or weak reference.
    ~Frame() { _env.PopLocalFrame(nullptr); }
    JNIEnv& env() { return _env; }

private:
    JNIEnv& _env;
};

// Belongs after each JNI call that may throw, since most JNI functions must not be called with an
// exception pending. The stack trace is printed before the exception is cleared, as the C++ error
// carries just the name of the step.
void Check(JNIEnv& env, const char* what) {
    if (env.ExceptionCheck()) {
        env.ExceptionDescribe();
        env.ExceptionClear();
        throw std::runtime_error(std::string("Java failed in test support: ") + what);
    }
}

jclass StageClass(JNIEnv& env) {
    jclass cls = env.FindClass("jnitest/Stage");
    Check(env, "FindClass jnitest/Stage");
    return cls;
}

// The string is a local reference in the caller's frame. NewStringUTF reads modified UTF-8 up to
// the first zero byte.
jstring TextOrNull(JNIEnv& env, const std::optional<std::string>& text) {
    if (!text) return nullptr;
    jstring s = env.NewStringUTF(text->c_str());
    Check(env, "NewStringUTF");
    return s;
}

// The count says how many of a and b are passed and has to agree with the signature, because JNI's
// variable arguments are not checked by the C++ compiler. The strings come from the caller's outer
// frame and stay valid inside this one.
void CallStage(const char* method, const char* signature, jstring a, jstring b, int count) {
    Frame frame;
    JNIEnv& env = frame.env();
    jclass stage = StageClass(env);
    jmethodID id = env.GetStaticMethodID(stage, method, signature);
    Check(env, method);
    if (count == 0) env.CallStaticVoidMethod(stage, id);
    if (count == 1) env.CallStaticVoidMethod(stage, id, a);
    if (count == 2) env.CallStaticVoidMethod(stage, id, a, b);
    Check(env, method);
}

}  // namespace

std::vector<std::string> TakeCalls() {
    Frame frame;
    JNIEnv& env = frame.env();
    jclass stage = StageClass(env);
    jmethodID take = env.GetStaticMethodID(stage, "Take", "()Ljava/lang/String;");
    Check(env, "Take");
    auto text = static_cast<jstring>(env.CallStaticObjectMethod(stage, take));
    Check(env, "Take");
    const char* chars = env.GetStringUTFChars(text, nullptr);
    // Copied before the release, after which chars must not be read.
    std::string all(chars);
    env.ReleaseStringUTFChars(text, chars);
    std::vector<std::string> calls;
    std::istringstream lines(all);
    // An empty text gives an empty list, and "a\nb" gives two entries with or without a final line
    // end.
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
}

void FailAt(const std::string& where, std::optional<std::string> message) {
    Frame frame;
    JNIEnv& env = frame.env();
    CallStage("Fail", "(Ljava/lang/String;Ljava/lang/String;)V", TextOrNull(env, where),
              TextOrNull(env, message), 2);
}

void SetActivity(std::optional<std::string> name) {
    Frame frame;
    CallStage("SetActivity", "(Ljava/lang/String;)V", TextOrNull(frame.env(), name), nullptr, 1);
}

// The Java method takes two texts, so the flag travels as "yes" for true and null for false.
void SetAppInstalled(const std::string& packageName, bool installed) {
    Frame frame;
    JNIEnv& env = frame.env();
    CallStage("SetInstalled", "(Ljava/lang/String;Ljava/lang/String;)V",
              TextOrNull(env, packageName),
              TextOrNull(env, installed ? std::optional<std::string>("yes") : std::nullopt), 2);
}

void ResetStage() { CallStage("Reset", "()V", nullptr, nullptr, 0); }

// System.gc is a request that the VM may answer late, hence up to ten rounds. False therefore
// means that the object was still there after the tenth.
bool CollectedAfterGc(jweak object) {
    for (int round = 0; round < 10; ++round) {
        {
            Frame frame;
            JNIEnv& env = frame.env();
            jclass system = env.FindClass("java/lang/System");
            Check(env, "FindClass java/lang/System");
            jmethodID gc = env.GetStaticMethodID(system, "gc", "()V");
            Check(env, "System.gc");
            env.CallStaticVoidMethod(system, gc);
            Check(env, "System.gc");
        }
        // A weak reference compares equal to null once its object has been collected.
        if (Env().IsSameObject(object, nullptr)) return true;
    }
    return false;
}

jweak WeakCurrentActivity() {
    Frame frame;
    JNIEnv& env = frame.env();
    jclass glue = env.FindClass("org/addonapp/glue/AppGlue");
    Check(env, "FindClass org/addonapp/glue/AppGlue");
    jfieldID field = env.GetStaticFieldID(glue, "currentActivity", "Ljnitest/TestActivity;");
    Check(env, "AppGlue.currentActivity");
    // The object itself is held by a local reference that goes with the frame; the weak one
    // survives it, and the caller has to delete it.
    jweak weak = env.NewWeakGlobalRef(env.GetStaticObjectField(glue, field));
    Check(env, "NewWeakGlobalRef");
    return weak;
}

namespace {

jclass OwnLoaderHelper(JNIEnv& env) {
    jclass cls = env.FindClass("jnitest/OwnLoader");
    Check(env, "FindClass jnitest/OwnLoader");
    return cls;
}

}  // namespace

jobject OwnLoader() {
    // A static initialiser that throws counts as not run, so a failed attempt is repeated by the
    // next call.
    static const jobject loader = [] {
        Frame frame;
        JNIEnv& env = frame.env();
        jclass helper = OwnLoaderHelper(env);
        jmethodID get = env.GetStaticMethodID(helper, "Get", "()Ljava/lang/ClassLoader;");
        Check(env, "OwnLoader.Get");
        jobject local = env.CallStaticObjectMethod(helper, get);
        Check(env, "OwnLoader.Get");
        return env.NewGlobalRef(local);
    }();
    return loader;
}

// Class.forName is used because FindClass here would look on the class path. It wants dots in the
// name, and JNI_TRUE runs the static initialiser at once, so a failing one is reported here.
jclass OwnLoaderClass(const std::string& dottedName) {
    Frame frame;
    JNIEnv& env = frame.env();
    jclass classClass = env.FindClass("java/lang/Class");
    Check(env, "FindClass java/lang/Class");
    jmethodID forName = env.GetStaticMethodID(
        classClass, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    Check(env, "Class.forName");
    jstring name = env.NewStringUTF(dottedName.c_str());
    Check(env, "NewStringUTF");
    jobject cls = env.CallStaticObjectMethod(classClass, forName, name, JNI_TRUE, OwnLoader());
    Check(env, ("Class.forName " + dottedName).c_str());
    return static_cast<jclass>(env.NewGlobalRef(cls));
}

std::vector<std::string> TakeOwnLoaderCalls() {
    Frame frame;
    JNIEnv& env = frame.env();
    jclass helper = OwnLoaderHelper(env);
    jmethodID take = env.GetStaticMethodID(helper, "TakeCalls", "()Ljava/lang/String;");
    Check(env, "OwnLoader.TakeCalls");
    auto text = static_cast<jstring>(env.CallStaticObjectMethod(helper, take));
    Check(env, "OwnLoader.TakeCalls");
    std::vector<std::string> calls;
    std::istringstream lines(Platform::Jni::ToUtf8(env, text));
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
}

// The fixture's SetUp resets the class path's stage but not this one, so a test that uses the
// loader has to call it first.
void ResetOwnLoaderStage() {
    Frame frame;
    JNIEnv& env = frame.env();
    jclass helper = OwnLoaderHelper(env);
    jmethodID reset = env.GetStaticMethodID(helper, "Reset", "()V");
    Check(env, "OwnLoader.Reset");
    env.CallStaticVoidMethod(helper, reset);
    Check(env, "OwnLoader.Reset");
}

}  // namespace JniTest
