#pragma once
// A bridge to Java classes: class lookup, constructors, static and instance calls and one static
// field read. Handles are shared pointers: a handle lives as long as someone holds it.
//
// Misuse and failures (no such class, method or field; a Java exception) raise JavaError with the
// Java message.
//
// The activity is read from the glue class at each use (CurrentActivity) and released after it:
// Android destroys and recreates the activity on rotation, language and dark-mode changes while
// the process and its scene live on, so a kept one would leak and be used after its end.
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

class JavaObject {
public:
    virtual ~JavaObject() = default;
};
using JavaHandle = std::shared_ptr<JavaObject>;

using JavaArg = std::variant<std::string, JavaHandle>;

class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;
    virtual JavaHandle FindClass(const std::string& className) = 0;
    virtual JavaHandle GetStaticObjectField(const JavaHandle& cls, const std::string& field) = 0;
    virtual JavaHandle NewObject(const JavaHandle& cls, const std::vector<JavaArg>& args) = 0;
    virtual void CallStaticVoid(const JavaHandle& cls, const std::string& method,
                                const std::vector<JavaArg>& args) = 0;
    virtual void CallVoid(const JavaHandle& obj, const std::string& method,
                          const std::vector<JavaArg>& args) = 0;
    // A static method that returns boolean; one that returns anything else is a JavaError.
    virtual bool CallStaticBoolean(const JavaHandle& cls, const std::string& method,
                                   const std::vector<JavaArg>& args) = 0;
    // Releases a handle early (a local reference); using it afterwards is an error.
    virtual void Release(const JavaHandle& handle) = 0;

    // Where the app's Java glue class (its activity side, see docs/android.md) keeps the current
    // activity.
    std::string playerClass = "org.addonapp.glue.AppGlue";
    std::string activityField = "currentActivity";

    // The activity the glue class holds now (an empty handle when it holds none); the glue class's
    // handle is released before this returns, also when the read fails.
    JavaHandle CurrentActivity();
};

// Releases a handle when it goes out of scope, on every path: the engine's thread never returns to
// Java, so nothing else would free a local handle. A failing release is dropped: the operation's
// own result or error matters more.
class ReleasedAtEnd {
public:
    ReleasedAtEnd(IJavaBridge& java, JavaHandle handle) : _java(java), _handle(std::move(handle)) {}
    ~ReleasedAtEnd() {
        try {
            _java.Release(_handle);
        } catch (...) {
        }
    }
    ReleasedAtEnd(const ReleasedAtEnd&) = delete;
    ReleasedAtEnd& operator=(const ReleasedAtEnd&) = delete;
    const JavaHandle& Get() const { return _handle; }

private:
    IJavaBridge& _java;
    JavaHandle _handle;
};

inline JavaHandle IJavaBridge::CurrentActivity() {
    const ReleasedAtEnd glue(*this, FindClass(playerClass));
    return GetStaticObjectField(glue.Get(), activityField);
}

}  // namespace Platform
