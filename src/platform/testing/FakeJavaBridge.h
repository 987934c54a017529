#pragma once
// A Java bridge that knows every class, records every call and fails where the test says.
//
// Every class name is found unless ThrowOnFindClass named it; constructors make objects of the
// class; the static field read gives an object of class "android.app.Activity"; calls do nothing
// but being recorded. Released handles raise JavaError when used again, as on a device.
// Arguments are recorded as text: a string as itself, a handle as "<ClassName>" (null as "null").
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/IJavaBridge.h"

namespace Platform {

class FakeJavaBridge : public IJavaBridge {
public:
    struct Call {
        // "FindClass", "GetStaticObjectField", "NewObject", "CallStaticVoid", "CallVoid",
        // "CallStaticBoolean", "Release"
        std::string kind;
        // The class of the handle the call was made on (for FindClass, the name looked up).
        std::string className;
        // The field or method name; "<init>" for constructors; empty for FindClass and Release.
        std::string member;
        std::vector<std::string> args;
        bool operator==(const Call&) const = default;
    };

    // The class of the object a handle stands for, or "" for a handle this bridge did not make.
    static std::string ClassOf(const JavaHandle& handle);

    JavaHandle FindClass(const std::string& className) override;
    JavaHandle GetStaticObjectField(const JavaHandle& cls, const std::string& field) override;
    JavaHandle NewObject(const JavaHandle& cls, const std::vector<JavaArg>& args) override;
    void CallStaticVoid(const JavaHandle& cls, const std::string& method,
                        const std::vector<JavaArg>& args) override;
    void CallVoid(const JavaHandle& obj, const std::string& method,
                  const std::vector<JavaArg>& args) override;
    bool CallStaticBoolean(const JavaHandle& cls, const std::string& method,
                           const std::vector<JavaArg>& args) override;  // false
    void Release(const JavaHandle& handle) override;

    // Failures to script: the call raises JavaError with the message (after being recorded).
    void ThrowOnFindClass(const std::string& className, const std::string& message);
    void ThrowOnNewObject(const std::string& className, const std::string& message);
    void ThrowOnMethod(const std::string& className, const std::string& method,
                       const std::string& message);
    void ThrowOnField(const std::string& className, const std::string& field,
                      const std::string& message);

    std::vector<Call> Calls() const;
    // The recorded calls of one kind (e.g. "CallVoid").
    std::vector<Call> CallsOf(const std::string& kind) const;
    void ClearCalls();

private:
    class Object;
    Object& Use(const JavaHandle& handle, const char* what) const;
    void Record(Call call);
    void ThrowIfScripted(const std::string& key) const;

    mutable std::mutex _mutex;
    std::vector<Call> _calls;
    std::map<std::string, std::string> _failures;
};

}  // namespace Platform
