#pragma once
// A bridge to Java classes: class lookup, constructors, static and instance calls and one static
// field read. Handles are shared pointers: a handle lives as long as someone holds it.
//
// Misuse and failures (no such class, method or field; a Java exception) raise JavaError with the
// Java message.
#include <memory>
#include <string>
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
};

}  // namespace Platform
