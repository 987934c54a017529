#pragma once
// The one JVM of a test process (a JVM cannot be made twice in a process), created by a gtest
// global environment before the first test, with the Java stand-ins on its class path and JNI
// checking on (-Xcheck:jni). It is never destroyed: handles kept by the plugin wrappers' static
// state are dropped at exit and still need it.
//
// Everything the VM prints (warnings of -Xcheck:jni about local references piling up or calls
// made with an exception pending) is kept, and also written to stderr, so that tests can fail on
// it.
#include <jni.h>

#include <string>

namespace JniTest {

JavaVM& Vm();
// The environment of the calling (main) thread.
JNIEnv& Env();

// What the VM has printed since the last ClearVmOutput.
std::string VmOutput();
void ClearVmOutput();

}  // namespace JniTest
