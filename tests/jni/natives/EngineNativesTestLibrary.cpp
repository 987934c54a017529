// The native test library (libaddon_engine_natives_test.so): JNI_OnLoad registers the engine's
// natives over an engine that records each call as a line, plus the two natives only this library
// has (android/glue/NATIVES.md, "The test library"). The glue's Maven tests load it with
// System.load, and so do the JNI tests (EngineNatives_test.cpp).
#include <jni.h>

#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/jni/EngineNatives.h"
#include "platform/jni/JavaText.h"
#include "platform/jni/NativeBoundary.h"

namespace {

using Platform::Jni::Guarded;

// A line break and NUL in a text are written as the two characters \n and \0, so that each call
// stays one line.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\0') {
            out += "\\0";
        } else {
            out += c;
        }
    }
    return out;
}

class RecordingEngine : public Platform::Jni::INativeEngine {
public:
    void Start(const std::string& dataDir, const std::string& assetsDir,
               int systemLanguage) override {
        Record("start", dataDir, assetsDir, systemLanguage);
    }
    int Frame(float dt) override {
        Record("frame", dt);
        std::lock_guard lock(_mutex);
        return ++_frames;
    }
    void Touch(int action, float x, float y) override { Record("touch", action, x, y); }
    void Back() override { Record("back"); }
    void Lifecycle(int state) override { Record("lifecycle", state); }
    void Surface(JNIEnv&, jobject surface, int width, int height) override {
        Record("surface", surface ? "surface" : "null", width, height);
    }
    void Insets(int left, int top, int right, int bottom) override {
        Record("insets", left, top, right, bottom);
    }
    void AdCallback(const std::string& network, const std::string& event,
                    const std::string& detail) override {
        Record("ad", network, event, Escaped(detail));
    }

    // The calls since the last take, one per line; forgets them.
    std::string Take() {
        std::lock_guard lock(_mutex);
        std::string all;
        all.swap(_calls);
        return all;
    }

private:
    template <typename... Fields>
    void Record(const char* what, const Fields&... fields) {
        std::ostringstream line;
        line << what;
        ((line << ' ' << fields), ...);
        std::lock_guard lock(_mutex);
        if (!_calls.empty()) _calls += '\n';
        _calls += line.str();
    }

    std::mutex _mutex;
    std::string _calls;
    int _frames = 0;
};

RecordingEngine recorder;

void JNICALL NativeThrowForTest(JNIEnv* env, jclass, jstring message) {
    Guarded(env, [&] { throw std::runtime_error(Platform::Jni::ToUtf8(*env, message)); });
}

jstring JNICALL NativeTakeCallsForTest(JNIEnv* env, jclass) {
    return Guarded(env, [&] { return Platform::Jni::NewJavaString(*env, recorder.Take()); });
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    Platform::Jni::EngineNatives::Install(&recorder);
    const JNINativeMethod testOnly[] = {
        {const_cast<char*>("nativeThrowForTest"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&NativeThrowForTest)},
        {const_cast<char*>("nativeTakeCallsForTest"), const_cast<char*>("()Ljava/lang/String;"),
         reinterpret_cast<void*>(&NativeTakeCallsForTest)},
    };
    return Platform::Jni::EngineNatives::OnLoad(*vm, testOnly);
}
