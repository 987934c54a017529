#pragma once
// What the engine's natives (EngineNatives) hand on: the object the app installs to run its scene
// on the Java glue's engine thread. One call per native, with the native's arguments converted
// (text from UTF-16 to UTF-8, a null string as "null"); see android/glue/NATIVES.md for when each
// comes. A call may throw anything: the natives turn it into a Java RuntimeException.
#include <jni.h>

#include <string>

namespace Platform::Jni {

class INativeEngine {
public:
    virtual ~INativeEngine() = default;

    // Once, before the first frame: the persistent data directory, the folder of the extracted
    // packaged assets, the device language in the LanguageId numbering.
    virtual void Start(const std::string& dataDir, const std::string& assetsDir,
                       int systemLanguage) = 0;
    // One frame of dt seconds; 0 to go on, 1 to close the app.
    virtual int Frame(float dt) = 0;
    // The first pointer: 0 down, 1 up, 2 move, 3 cancel; in surface pixels.
    virtual void Touch(int action, float x, float y) = 0;
    virtual void Back() = 0;
    // 1 resumed, 2 paused, 3 stopped.
    virtual void Lifecycle(int state) = 0;
    // An android.view.Surface (a local reference, valid during the call), or nullptr when it goes;
    // the engine has stopped drawing on the old one when this returns.
    virtual void Surface(JNIEnv& env, jobject surface, int width, int height) = 0;
    // The safe area's margins in pixels from each edge.
    virtual void Insets(int left, int top, int right, int bottom) = 0;
    // An ad SDK's callback: network "Admob" or "UnityAds", the event, its detail fields.
    virtual void AdCallback(const std::string& network, const std::string& event,
                            const std::string& detail) = 0;
};

}  // namespace Platform::Jni
