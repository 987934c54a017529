/*
 * Calls made on a handle follow one path: Use resolves it and refuses a null or released one,
 * Record logs the call, and then ThrowIfScripted looks for a failure under a key built from the
 * kind of call and its names. A call refused by Use therefore leaves no record, while one that
 * fails by script does. FindClass has no handle and starts at Record; Release has no scripted
 * failure. The mutex guards the log and the failure table and is taken separately in each step, so
 * calls from several threads may interleave between steps.
 */
#include "platform/testing/FakeJavaBridge.h"

#include <atomic>

#include "base/SuppressRestrictFalsePositive.h"
#include "platform/Errors.h"

namespace Platform {

// What a handle from this bridge points to. Class handles and instances both carry the class name,
// so static and instance calls are recorded under the same className.
class FakeJavaBridge::Object : public JavaObject {
public:
    Object(std::string className, bool isClass)
        : className(std::move(className)), isClass(isClass) {}
    const std::string className;
    const bool isClass;
    // Read in Use and set in Release without the mutex, hence atomic. Copies of a handle share the
    // object, so releasing through one makes the others unusable too.
    std::atomic<bool> released{false};
};

namespace {

// Does not go through Use, so a null or released handle passed as an argument raises nothing and
// is still written to the log.
std::string ArgText(const JavaArg& arg) {
    if (const auto* s = std::get_if<std::string>(&arg)) return *s;
    const auto& handle = std::get<JavaHandle>(arg);
    if (!handle) return "null";
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
    return "<" + FakeJavaBridge::ClassOf(handle) + ">";
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_END
}

std::vector<std::string> ArgTexts(const std::vector<JavaArg>& args) {
    std::vector<std::string> out;
    for (const auto& a : args) out.push_back(ArgText(a));
    return out;
}

}  // namespace

std::string FakeJavaBridge::ClassOf(const JavaHandle& handle) {
    const auto* obj = dynamic_cast<const Object*>(handle.get());
    return obj ? obj->className : std::string();
}

// The reference is valid only while the caller's handle keeps the object alive. A handle of
// another bridge type fails the cast and is reported just like a null one.
FakeJavaBridge::Object& FakeJavaBridge::Use(const JavaHandle& handle, const char* what) const {
    auto* obj = dynamic_cast<Object*>(handle.get());
    if (!obj) throw JavaError(std::string("java.lang.NullPointerException: ") + what);
    if (obj->released)
        throw JavaError(std::string("JNI ERROR: use of a released reference in ") + what);
    return *obj;
}

void FakeJavaBridge::Record(Call call) {
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
}

void FakeJavaBridge::ThrowIfScripted(const std::string& key) const {
    std::lock_guard lock(_mutex);
    // The entry is not removed, so a scripted failure repeats on every matching call.
    const auto it = _failures.find(key);
    if (it != _failures.end()) throw JavaError(it->second);
}

JavaHandle FakeJavaBridge::FindClass(const std::string& className) {
    Record({"FindClass", className, {}, {}});
    ThrowIfScripted("class:" + className);
    return std::make_shared<Object>(className, true);
}

JavaHandle FakeJavaBridge::GetStaticObjectField(const JavaHandle& cls, const std::string& field) {
    Object& c = Use(cls, "GetStaticObjectField");
    Record({"GetStaticObjectField", c.className, field, {}});
    ThrowIfScripted("field:" + c.className + "." + field);
    // The class is the same whatever field was asked for.
    return std::make_shared<Object>("android.app.Activity", false);
}

JavaHandle FakeJavaBridge::NewObject(const JavaHandle& cls, const std::vector<JavaArg>& args) {
    Object& c = Use(cls, "NewObject");
    // The log shows "<init>", but the failure key is "new:" plus the class, so constructor
    // failures come from ThrowOnNewObject and not from ThrowOnMethod.
    Record({"NewObject", c.className, "<init>", ArgTexts(args)});
    ThrowIfScripted("new:" + c.className);
    return std::make_shared<Object>(c.className, false);
}

void FakeJavaBridge::CallStaticVoid(const JavaHandle& cls, const std::string& method,
                                    const std::vector<JavaArg>& args) {
    Object& c = Use(cls, "CallStaticVoid");
    Record({"CallStaticVoid", c.className, method, ArgTexts(args)});
    ThrowIfScripted("method:" + c.className + "." + method);
}

void FakeJavaBridge::CallVoid(const JavaHandle& obj, const std::string& method,
                              const std::vector<JavaArg>& args) {
    Object& o = Use(obj, "CallVoid");
    Record({"CallVoid", o.className, method, ArgTexts(args)});
    ThrowIfScripted("method:" + o.className + "." + method);
}

bool FakeJavaBridge::CallStaticBoolean(const JavaHandle& cls, const std::string& method,
                                       const std::vector<JavaArg>& args) {
    Object& c = Use(cls, "CallStaticBoolean");
    Record({"CallStaticBoolean", c.className, method, ArgTexts(args)});
    ThrowIfScripted("method:" + c.className + "." + method);
    return false;
}

void FakeJavaBridge::Release(const JavaHandle& handle) {
    // Going through Use makes a second Release of the same handle throw, without a second record.
    Object& o = Use(handle, "Release");
    Record({"Release", o.className, {}, {}});
    o.released = true;
}

void FakeJavaBridge::ThrowOnFindClass(const std::string& className, const std::string& message) {
    std::lock_guard lock(_mutex);
    _failures["class:" + className] = message;
}

void FakeJavaBridge::ThrowOnNewObject(const std::string& className, const std::string& message) {
    std::lock_guard lock(_mutex);
    _failures["new:" + className] = message;
}

// Static and instance calls build the same key: class "a.B" and method "run" give
// "method:a.B.run", so one script fails CallVoid, CallStaticVoid and CallStaticBoolean alike.
// Scripting the same key again replaces the message.
void FakeJavaBridge::ThrowOnMethod(const std::string& className, const std::string& method,
                                   const std::string& message) {
    std::lock_guard lock(_mutex);
    _failures["method:" + className + "." + method] = message;
}

void FakeJavaBridge::ThrowOnField(const std::string& className, const std::string& field,
                                  const std::string& message) {
    std::lock_guard lock(_mutex);
    _failures["field:" + className + "." + field] = message;
}

std::vector<FakeJavaBridge::Call> FakeJavaBridge::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<FakeJavaBridge::Call> FakeJavaBridge::CallsOf(const std::string& kind) const {
    std::lock_guard lock(_mutex);
    std::vector<Call> out;
    for (const auto& c : _calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

// Only the log is emptied; scripted failures and released marks stay in force.
void FakeJavaBridge::ClearCalls() {
    std::lock_guard lock(_mutex);
    _calls.clear();
}

}  // namespace Platform
