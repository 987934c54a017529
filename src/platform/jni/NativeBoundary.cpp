/*
 * Raises a Java RuntimeException from native code through a chain of JNI calls, each needing the
 * result of the one before.
 */
#include "platform/jni/NativeBoundary.h"

#include "platform/jni/JavaText.h"
#include "platform/jni/LocalRef.h"

namespace Platform::Jni {

void ThrowRuntimeException(JNIEnv& env, std::string_view text) noexcept {
    // What the C++ side says tells more than a Java exception it let stand.
    if (env.ExceptionCheck()) env.ExceptionClear();
    LocalRef<jclass> runtimeException(env, env.FindClass("java/lang/RuntimeException"));
    // A null class means FindClass has already left an exception pending, and most JNI calls are
    // forbidden in that state, so each failed step returns at once.
    if (!runtimeException) return;
    const jmethodID constructor =
        env.GetMethodID(runtimeException.Get(), "<init>", "(Ljava/lang/String;)V");
    if (!constructor) return;
    LocalRef<jstring> message(env, NewJavaString(env, text));
    if (!message) return;
    LocalRef<jthrowable> thrown(env, static_cast<jthrowable>(env.NewObject(
                                         runtimeException.Get(), constructor, message.Get())));
    if (!thrown) return;
    env.Throw(thrown.Get());
}

}  // namespace Platform::Jni
