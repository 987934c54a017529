/*
 * Imitates the Java calls with plain C++ objects: a handle points to an Object whose kind and
 * class name decide which calls it accepts. A caller goes from FindClass to the activity field,
 * then either constructs a message box and calls Show on it, or passes the activity and a path to
 * OpenContent. Handles are checked by Use before anything is done with them, and a call that
 * matches no known shape ends in a JavaError worded like the Java exception.
 */
#include "platform/standins/DesktopJavaBridge.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "base/ErrnoText.h"
#include "platform/Errors.h"

extern char** environ;

namespace Platform {

// What a handle stands for: a class, the activity, or a message box instance.
class DesktopJavaBridge::Object : public JavaObject {
public:
    enum class Kind { Class, Activity, MessageBox };
    Object(Kind kind, std::string className) : kind(kind), className(std::move(className)) {}
    const Kind kind;
    const std::string className;
    // Set by Release and read by Use, possibly on different threads; the other members are const
    // and need no such care.
    std::atomic<bool> released{false};
};

namespace {

// Makes both spellings compare equal: "java/lang/String" becomes "java.lang.String".
std::string Dotted(std::string name) {
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

// Argument types for the error text: a handle followed by a string gives "(Object, String)".
std::string Signature(const std::vector<JavaArg>& args) {
    std::string s = "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) s += ", ";
        s += std::holds_alternative<std::string>(args[i]) ? "String" : "Object";
    }
    return s + ")";
}

[[noreturn]] void NoSuchMethod(const std::string& cls, const std::string& method,
                               const std::vector<JavaArg>& args) {
    throw JavaError("java.lang.NoSuchMethodError: " + cls + "." + method + Signature(args));
}

}  // namespace

DesktopJavaBridge::DesktopJavaBridge(ILog& log, Options options)
    : _log(log), _options(std::move(options)) {}

// The cast gives null both for an empty handle and for an object of another type, so the two raise
// the same error. The reference returned is good only while a handle keeps the object alive.
DesktopJavaBridge::Object& DesktopJavaBridge::Use(const JavaHandle& handle) const {
    auto* obj = dynamic_cast<Object*>(handle.get());
    if (!obj) throw JavaError("java.lang.NullPointerException");
    if (obj->released)
        throw JavaError("JNI ERROR: use of a released reference to " + obj->className);
    return *obj;
}

JavaHandle DesktopJavaBridge::FindClass(const std::string& className) {
    const std::string name = Dotted(className);
    if (name == Dotted(playerClass) || name == kMessageBoxClass || name == kContentOpenerClass)
        return std::make_shared<Object>(Object::Kind::Class, name);
    throw JavaError("java.lang.ClassNotFoundException: " + name);
}

JavaHandle DesktopJavaBridge::GetStaticObjectField(const JavaHandle& cls,
                                                   const std::string& field) {
    const Object& c = Use(cls);
    if (c.kind == Object::Kind::Class && c.className == Dotted(playerClass) &&
        field == activityField)
        return std::make_shared<Object>(Object::Kind::Activity, "android.app.Activity");
    throw JavaError("java.lang.NoSuchFieldError: " + field);
}

JavaHandle DesktopJavaBridge::NewObject(const JavaHandle& cls, const std::vector<JavaArg>& args) {
    const Object& c = Use(cls);
    if (c.kind != Object::Kind::Class)
        throw JavaError("java.lang.InstantiationException: " + c.className);
    // A wrong count or a string argument falls through to NoSuchMethod, while a handle of the
    // wrong kind is a failed cast, as Java tells them apart.
    if (c.className == kMessageBoxClass && args.size() == 1) {
        const auto* activity = std::get_if<JavaHandle>(&args[0]);
        if (activity) {
            if (Use(*activity).kind != Object::Kind::Activity)
                throw JavaError("java.lang.ClassCastException: " + Use(*activity).className +
                                " cannot be cast to android.app.Activity");
            return std::make_shared<Object>(Object::Kind::MessageBox, c.className);
        }
    }
    NoSuchMethod(c.className, "<init>", args);
}

void DesktopJavaBridge::CallStaticVoid(const JavaHandle& cls, const std::string& method,
                                       const std::vector<JavaArg>& args) {
    const Object& c = Use(cls);
    if (c.kind == Object::Kind::Class && c.className == kContentOpenerClass &&
        method == "OpenContent" && args.size() == 2) {
        const auto* activity = std::get_if<JavaHandle>(&args[0]);
        const auto* path = std::get_if<std::string>(&args[1]);
        if (activity && path) {
            if (Use(*activity).kind != Object::Kind::Activity)
                throw JavaError("java.lang.ClassCastException: " + Use(*activity).className +
                                " cannot be cast to android.content.Context");
            OpenContent(*path);
            return;
        }
    }
    NoSuchMethod(c.className, method, args);
}

bool DesktopJavaBridge::CallStaticBoolean(const JavaHandle& cls, const std::string& method,
                                          const std::vector<JavaArg>& args) {
    // Use comes first, so a null or released handle is reported as such and not as a missing
    // method. NoSuchMethod does not return, so the value below is never delivered.
    NoSuchMethod(Use(cls).className, method, args);
    return false;
}

void DesktopJavaBridge::CallVoid(const JavaHandle& obj, const std::string& method,
                                 const std::vector<JavaArg>& args) {
    const Object& o = Use(obj);
    if (o.kind == Object::Kind::MessageBox && method == "Show" && args.size() == 1) {
        if (const auto* text = std::get_if<std::string>(&args[0])) {
            if (_options.noticeSink)
                _options.noticeSink(*text);
            else
                _log.Info("Notice: " + *text);
            return;
        }
    }
    NoSuchMethod(o.className, method, args);
}

// Only marks the object; its memory goes with the last handle. A second Release raises, because
// Use refuses a released object.
void DesktopJavaBridge::Release(const JavaHandle& handle) { Use(handle).released = true; }

void DesktopJavaBridge::OpenContent(const std::string& path) {
    if (path.empty() || path.front() != '/')
        throw JavaError("java.lang.IllegalArgumentException: not an absolute path: " + path);
    const std::string& program = _options.openerProgram;
    if (program.empty())
        throw JavaError("android.content.ActivityNotFoundException: no opener on this run");
    // The casts only satisfy the parameter type of posix_spawnp, and both strings outlive the
    // call.
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()),
                            nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener gets an empty standard input, so it cannot consume the app's own.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // The error comes back as the return value, not through errno, hence ErrnoText(rc) below.
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        throw JavaError("java.lang.RuntimeException: cannot start the opener '" + program +
                        "': " + Base::ErrnoText(rc));

    // A steady clock, so that setting the system time neither stretches nor cuts the wait.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(_options.openerWaitMilliseconds);
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the program runs, so the loop polls about every 5 ms. The
        // deadline is tested after the poll: even a wait of 0 looks at the child once.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0) return;  // someone else reaped it (SIGCHLD ignored): nothing to judge
        if (std::chrono::steady_clock::now() >= deadline) {
            // Still running: it has started, which is all an opener owes us. Reap it later.
            std::thread([pid] {
                // Blocks until the child ends, so that no zombie stays behind; the thread has its
                // own copy of pid and uses nothing of the bridge, which may be gone by then.
                int ignored = 0;
                ::waitpid(pid, &ignored, 0);
            }).detach();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    // A spawn may succeed and the exec in the child still fail; the child then exits with 127.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        throw JavaError("java.lang.RuntimeException: the opener '" + program + "' was not found");
    if (WIFEXITED(status))
        throw JavaError("java.lang.RuntimeException: the opener '" + program + "' failed on " +
                        path + " with exit code " + std::to_string(WEXITSTATUS(status)));
    // Without WUNTRACED, waitpid reports only ended children, so a status that is no exit is a
    // signal.
    throw JavaError("java.lang.RuntimeException: the opener '" + program +
                    "' was killed by signal " + std::to_string(WTERMSIG(status)));
}

}  // namespace Platform
