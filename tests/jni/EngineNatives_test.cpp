// The engine's natives as Java calls them: a Java class (org.addonapp.glue.NativesProbe, loaded
// by a class loader of its own as an app's classes are) calls the natives of the test library,
// which it loads with System.load, so JNI_OnLoad registers them on the glue's real
// EngineNatives declaration found through that loader.
#include "platform/jni/EngineNatives.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "jni/JavaStage.h"
#include "jni/JavaVm.h"
#include "jni/JniFixture.h"
#include "platform/jni/JavaText.h"

namespace {

class EngineNativesTest : public JniTest::JniFixture {
protected:
    // What a static method of the probe answers, called with no argument or one text.
    static std::string CallProbe(const char* method, const std::optional<std::string>& text = {}) {
        JNIEnv& env = JniTest::Env();
        const jclass probe = Probe();
        std::string answer = "(the probe threw)";
        jstring argument = text ? Platform::Jni::NewJavaString(env, *text) : nullptr;
        const jmethodID id = env.GetStaticMethodID(
            probe, method,
            text ? "(Ljava/lang/String;)Ljava/lang/String;" : "()Ljava/lang/String;");
        if (id) {
            auto result =
                static_cast<jstring>(text ? env.CallStaticObjectMethod(probe, id, argument)
                                          : env.CallStaticObjectMethod(probe, id));
            if (!env.ExceptionCheck()) answer = Platform::Jni::ToUtf8(env, result);
            env.DeleteLocalRef(result);
        }
        env.DeleteLocalRef(argument);
        if (env.ExceptionCheck()) {
            env.ExceptionDescribe();
            env.ExceptionClear();
        }
        return answer;
    }

private:
    // The probe, with the test library loaded once for the process (a native library stays with
    // the first class loader that loads it).
    static jclass Probe() {
        static const jclass probe = [] {
            const jclass cls = JniTest::OwnLoaderClass("org.addonapp.glue.NativesProbe");
            JNIEnv& env = JniTest::Env();
            jstring path = Platform::Jni::NewJavaString(env, ADDON_JNI_TESTLIB);
            const jmethodID load = env.GetStaticMethodID(cls, "Load", "(Ljava/lang/String;)V");
            if (load) env.CallStaticVoidMethod(cls, load, path);
            env.DeleteLocalRef(path);
            if (env.ExceptionCheck()) {
                env.ExceptionDescribe();
                env.ExceptionClear();
                ADD_FAILURE() << "the test library did not load: " << ADDON_JNI_TESTLIB;
            }
            return cls;
        }();
        return probe;
    }
};

TEST_F(EngineNativesTest, EveryNativeHandsItsCallAndItsArgumentsToTheInstalledEngine) {
    EXPECT_EQ(CallProbe("CallEach"),
              "answered 1 2\n"
              "frame 0.016\n"
              "frame 10.5\n"
              "start /data/files /data/ünï 😀 28\n"
              "touch 3 10.5 -2\n"
              "back\n"
              "lifecycle 3\n"
              "surface surface 1080 2400\n"
              "surface null 0 0\n"
              "insets 0 96 0 48\n"
              "ad Admob load.failure banner\\n3\\nno fill: 😀 \\0 end\n"
              "ad null  null");
}

TEST_F(EngineNativesTest, ACppExceptionArrivesAsARuntimeExceptionWithItsTextAndTheNextCallWorks) {
    for (const char* message : {"the scene is broken: ünïcode 😀", ""}) {
        SCOPED_TRACE(message);
        EXPECT_EQ(CallProbe("ThrowThenBack", std::string(message)),
                  std::string("java.lang.RuntimeException: ") + message + "\nback");
    }
}

}  // namespace
