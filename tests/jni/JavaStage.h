#pragma once
// The test's side of the Java stand-ins (class jnitest.Stage), reached through plain JNI rather
// than through the bridge under test: the calls the stand-ins recorded, failures to inject, the
// activity the glue class holds, and a garbage collection.
#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace JniTest {

// The calls recorded since the last take, in order; clears them.
std::vector<std::string> TakeCalls();
// From now on the member named by where ("MessageBox.<init>", "MessageBox.Show",
// "ContentOpener.OpenContent") throws IllegalStateException(message); nullopt stops that.
void FailAt(const std::string& where, std::optional<std::string> message);
// A new activity of that name in the glue class's currentActivity; nullopt leaves it null.
void SetActivity(std::optional<std::string> name);
// Whether the glue's stand-in package manager knows the package.
void SetAppInstalled(const std::string& packageName, bool installed);
// No calls, no failures, no installed packages, an activity named "main".
void ResetStage();
// Runs the collector until the weakly held object is gone (true) or a few rounds have passed.
bool CollectedAfterGc(jweak object);
// A new weak reference to the activity that the glue class holds now.
jweak WeakCurrentActivity();

// The stand-ins as an app's classes are on Android (jnitest.OwnLoader): a class loader of their
// own, whose copies are not on the class path. The loader, one for the process, as a global
// reference; a class of it (initialised), as a new global reference; and the calls recorded by,
// and the reset of, that loader's own Stage.
jobject OwnLoader();
jclass OwnLoaderClass(const std::string& dottedName);
std::vector<std::string> TakeOwnLoaderCalls();
void ResetOwnLoaderStage();

}  // namespace JniTest
