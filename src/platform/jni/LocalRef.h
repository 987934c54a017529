#pragma once
// Owner of one JNI local reference: deletes it when it goes out of scope, on every path, so that
// a thread that never returns to Java (the engine's main thread) does not pile up references.
// Move-only. Holds nullptr for "no object".
#include <jni.h>

#include <utility>

namespace Platform::Jni {

template <typename T = jobject>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv& env, T ref) : _env(&env), _ref(ref) {}
    LocalRef(LocalRef&& other) noexcept
        : _env(other._env), _ref(std::exchange(other._ref, nullptr)) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            Reset();
            _env = other._env;
            _ref = std::exchange(other._ref, nullptr);
        }
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef() { Reset(); }

    T Get() const { return _ref; }
    explicit operator bool() const { return _ref != nullptr; }

    void Reset() {
        if (_ref) _env->DeleteLocalRef(_ref);
        _ref = nullptr;
    }

private:
    JNIEnv* _env = nullptr;
    T _ref = nullptr;
};

}  // namespace Platform::Jni
