/*
 * Checks the scriptable Java bridge, which accepts class names it has never been told about and
 * writes down the calls made through it. Tests of other code can compare that record with the
 * calls they expect, or script a failure for a given class, method or field. A handle remembers
 * its class, which is how a later call through it is recorded under the right name and matched
 * with a scripted failure.
 */
#include "platform/testing/FakeJavaBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace {

using Call = Platform::FakeJavaBridge::Call;
using Platform::FakeJavaBridge;
using Platform::JavaError;
using Platform::JavaHandle;
using ::testing::ElementsAre;

TEST(FakeJavaBridge, RecordsEveryCallWithItsArguments) {
    FakeJavaBridge java;
    JavaHandle player = java.FindClass(java.playerClass);
    JavaHandle activity = java.GetStaticObjectField(player, java.activityField);
    // Releasing the class handle leaves the activity obtained through it usable, as the calls
    // below show.
    java.Release(player);
    // The inner FindClass runs first, as an argument, so it is recorded before NewObject.
    JavaHandle box = java.NewObject(java.FindClass("com.orlaquin.unity.MessageBox"), {activity});
    java.CallVoid(box, "Show", {std::string("hello")});
    java.CallStaticVoid(java.FindClass("x.Opener"), "OpenContent",
                        {activity, std::string("/data/a.mcaddon"), JavaHandle{}});
    // Arguments are recorded as text: strings as they are, an object handle as its class name in
    // angle brackets and an empty handle as null.
    EXPECT_THAT(
        java.Calls(),
        ElementsAre(
            Call{"FindClass", "org.addonapp.glue.AppGlue", "", {}},
            Call{"GetStaticObjectField", "org.addonapp.glue.AppGlue", "currentActivity", {}},
            Call{"Release", "org.addonapp.glue.AppGlue", "", {}},
            Call{"FindClass", "com.orlaquin.unity.MessageBox", "", {}},
            Call{
                "NewObject", "com.orlaquin.unity.MessageBox", "<init>", {"<android.app.Activity>"}},
            Call{"CallVoid", "com.orlaquin.unity.MessageBox", "Show", {"hello"}},
            Call{"FindClass", "x.Opener", "", {}},
            Call{"CallStaticVoid",
                 "x.Opener",
                 "OpenContent",
                 {"<android.app.Activity>", "/data/a.mcaddon", "null"}}));
    EXPECT_EQ(java.CallsOf("CallVoid").size(), 1u);
}

TEST(FakeJavaBridge, ScriptedFailuresThrowAfterBeingRecorded) {
    FakeJavaBridge java;
    java.ThrowOnFindClass("a.Missing", "java.lang.ClassNotFoundException: a.Missing");
    // Failures are tied to a class name, so creating an "a.Other" still works.
    java.ThrowOnNewObject("a.Box", "box failed");
    // Holds for static calls too: the last case below reaches it through CallStaticVoid.
    java.ThrowOnMethod("a.Box", "Show", "show failed");
    java.ThrowOnField("a.Player", "currentActivity", "no activity");
    JavaHandle box = java.FindClass("a.Box");
    JavaHandle player = java.FindClass("a.Player");

    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { java.FindClass("a.Missing"); }, "java.lang.ClassNotFoundException: a.Missing"},
        {[&] { java.NewObject(box, {}); }, "box failed"},
        {[&] { java.CallVoid(java.NewObject(java.FindClass("a.Other"), {}), "Show", {}); }, ""},
        {[&] { java.GetStaticObjectField(player, "currentActivity"); }, "no activity"},
        {[&] { java.CallStaticVoid(box, "Show", {}); }, "show failed"},
    };
    for (const auto& c : cases) {
        // A case without a message is one that must go through.
        if (std::string(c.message).empty()) {
            EXPECT_NO_THROW(c.call());
            continue;
        }
        try {
            c.call();
            ADD_FAILURE() << "no JavaError for " << c.message;
        } catch (const JavaError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(java.CallsOf("FindClass").front().className, "a.Box");
    // One from the scripted failure of "a.Box" and one from "a.Other", so a call that throws is
    // recorded as well.
    EXPECT_EQ(java.CallsOf("NewObject").size(), 2u);
}

TEST(FakeJavaBridge, AReleasedHandleCannotBeUsed) {
    FakeJavaBridge java;
    JavaHandle player = java.FindClass("p");
    java.Release(player);
    EXPECT_THROW(java.GetStaticObjectField(player, "f"), JavaError);
    // Releasing twice is an error too, not a call that does nothing.
    EXPECT_THROW(java.Release(player), JavaError);
    // An empty handle is refused in the same way as a released one.
    EXPECT_THROW(java.CallVoid(JavaHandle{}, "m", {}), JavaError);
}

}  // namespace
