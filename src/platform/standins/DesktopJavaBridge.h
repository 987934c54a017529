#pragma once
// Native stand-ins, on the desktop, for the three Java classes the app calls:
//
//   <playerClass> (default org.addonapp.glue.AppGlue)
//       static field <activityField> (default "currentActivity"): the activity.
//   com.orlaquin.unity.MessageBox
//       constructor (activity); void Show(String text): passes the text to the notice sink
//       (default: the log line "Notice: <text>").
//   com.vellumgrove.tamsk.unityplugin.ContentOpener
//       static void OpenContent(activity, String path): starts the opener program (default
//       xdg-open) with the path as its one argument, through posix_spawnp, never a shell. It waits
//       up to openerWaitMilliseconds for the program to exit: exit code 0 is success, any other
//       code or a signal raises JavaError (127, "not found", is reported as such); a program that
//       is still running then counts as started and is reaped in the background. A program that
//       cannot be started raises JavaError. The path must be absolute, so it can never be taken
//       for an option. An empty opener program opens nothing: the call raises JavaError
//       (a run that must not reach outside the process, like the layout check).
//
// Anything else fails as Java would: an unknown class "java.lang.ClassNotFoundException: <name>",
// an unknown field "java.lang.NoSuchFieldError: <name>", an unknown method or wrong arguments
// "java.lang.NoSuchMethodError: <class>.<method>(<argument types>)", a null or foreign handle
// "java.lang.NullPointerException", a released handle used again "JNI ERROR: ...". Class names
// may be given with dots or slashes. Thread-safe.
#include <functional>
#include <string>

#include "platform/IJavaBridge.h"
#include "platform/ILog.h"

namespace Platform {

class DesktopJavaBridge : public IJavaBridge {
public:
    static constexpr const char* kMessageBoxClass = "com.orlaquin.unity.MessageBox";
    static constexpr const char* kContentOpenerClass =
        "com.vellumgrove.tamsk.unityplugin.ContentOpener";

    struct Options {
        // Shown notices; empty: log.Info("Notice: " + text).
        std::function<void(const std::string&)> noticeSink;
        std::string openerProgram = "xdg-open";
        int openerWaitMilliseconds = 5000;
    };

    DesktopJavaBridge(ILog& log, Options options);
    explicit DesktopJavaBridge(ILog& log) : DesktopJavaBridge(log, Options{}) {}

    JavaHandle FindClass(const std::string& className) override;
    JavaHandle GetStaticObjectField(const JavaHandle& cls, const std::string& field) override;
    JavaHandle NewObject(const JavaHandle& cls, const std::vector<JavaArg>& args) override;
    void CallStaticVoid(const JavaHandle& cls, const std::string& method,
                        const std::vector<JavaArg>& args) override;
    // No stand-in has a static boolean method: always NoSuchMethodError (the desktop device
    // answers IsAppInstalled itself).
    bool CallStaticBoolean(const JavaHandle& cls, const std::string& method,
                           const std::vector<JavaArg>& args) override;
    void CallVoid(const JavaHandle& obj, const std::string& method,
                  const std::vector<JavaArg>& args) override;
    void Release(const JavaHandle& handle) override;

private:
    class Object;
    Object& Use(const JavaHandle& handle) const;
    void OpenContent(const std::string& path);

    ILog& _log;
    Options _options;
};

}  // namespace Platform
