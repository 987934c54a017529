#include "jni/JavaVm.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace JniTest {

namespace {

JavaVM* theVm = nullptr;
std::mutex outputMutex;
std::string output;

jint JNICALL KeepVmOutput(FILE* stream, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char buffer[4096];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length > 0) {
        std::lock_guard lock(outputMutex);
        output.append(buffer, std::min<size_t>(static_cast<size_t>(length), sizeof buffer - 1));
    }
    return std::vfprintf(stream ? stream : stderr, format, args);
}

class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (theVm) return;  // --gtest_repeat sets up again; the VM stays
        std::string classPath = std::string("-Djava.class.path=") + ADDON_JNI_TEST_CLASSPATH;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},  // leave SIGINT and friends to the test runner
            {const_cast<char*>("-XX:-UsePerfData"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&KeepVmOutput)},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        const jint made = JNI_CreateJavaVM(&theVm, reinterpret_cast<void**>(&env), &args);
        if (made != JNI_OK) {
            theVm = nullptr;
            FAIL() << "JNI_CreateJavaVM failed with " << made;
        }
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

}  // namespace

JavaVM& Vm() {
    if (!theVm) throw std::logic_error("no JVM: its set-up failed");
    return *theVm;
}

JNIEnv& Env() {
    JNIEnv* env = nullptr;
    if (Vm().GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        throw std::logic_error("the calling thread is not attached to the JVM");
    }
    return *env;
}

std::string VmOutput() {
    std::lock_guard lock(outputMutex);
    return output;
}

void ClearVmOutput() {
    std::lock_guard lock(outputMutex);
    output.clear();
}

}  // namespace JniTest

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer: the JVM takes SIGSEGV for its own null checks and stack probes and must
// handle it itself, and what the JVM allocates and keeps until exit is not a leak of ours. These
// are defaults: ASAN_OPTIONS and LSAN_OPTIONS still override them.
extern "C" const char* __asan_default_options() { return "handle_segv=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }
#endif
