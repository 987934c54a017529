/*
 * Exercises the bridge against a real VM, where the Java class jnitest.Target records what reaches
 * it as text. Two tables hold lambdas that get the fixture and the bridge: one is compared with
 * the recorded calls, the other with parts of the error message. The tests between and after them
 * cover text conversion, the lifetime of handles, leftover local references, threads and a class
 * loader of the app's own. The record is shared by the process and emptied by taking it, so calls
 * made in preparation have to be taken before the comparison.
 */
#include "platform/jni/JniJavaBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "jni/JavaStage.h"
#include "jni/JavaVm.h"
#include "jni/JniFixture.h"
#include "platform/Errors.h"
#include "platform/android/AndroidDevice.h"
#include "platform/jni/JniObject.h"

using Platform::JavaError;
using Platform::JavaHandle;
using Platform::Jni::JniJavaBridge;
using Calls = std::vector<std::string>;

namespace {

// The lambdas in the tables are not members, so the makers they use are public.
class JniBridgeTest : public JniTest::JniFixture {
public:
    // For the tables of cases below.
    JavaHandle Target() { return bridge.FindClass("jnitest.Target"); }
    // The class handle is released as soon as the field is read, as the activity's handle does not
    // depend on it. The result is empty when the field holds null.
    JavaHandle Activity() {
        JavaHandle player = bridge.FindClass("org.addonapp.glue.AppGlue");
        JavaHandle activity = bridge.GetStaticObjectField(player, "currentActivity");
        bridge.Release(player);
        return activity;
    }
    // Taking the calls drops the constructor's own record, so a case that calls Hello on "x"
    // expects just "x.Hello(hi)". Earlier records are dropped with it.
    JavaHandle MadeTarget(const std::string& label) {
        JavaHandle made = bridge.NewObject(Target(), {label});
        JniTest::TakeCalls();
        return made;
    }

protected:
    // Gives the reference inside the handle without taking it over, so it is valid while the
    // handle holds it. The handle must not be empty, and one of another kind ends in
    // std::bad_cast.
    static jobject Raw(const JavaHandle& handle) {
        return dynamic_cast<Platform::Jni::JniObject&>(*handle).Get();
    }

    JniJavaBridge bridge{JniTest::Vm()};
};

// The expected calls are the whole record in order, so a call too many fails as well as a missing
// one. The name becomes part of the test's name.
struct CallCase {
    const char* name;
    std::function<void(JniBridgeTest&, JniJavaBridge&)> call;
    Calls expected;
};
// gtest finds this by argument-dependent lookup and prints the name in place of the struct's
// bytes.
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone, because the fixture already derives from
// ::testing::Test.
class CallsReachJava : public JniBridgeTest, public ::testing::WithParamInterface<CallCase> {};

// A text in the argument list arrives as a Java string, a handle as its object and an empty handle
// as null. CallVoid and CallStaticVoid accept methods with a result of another type and drop it.
const CallCase callCases[] = {
    {"StaticWithActivityAndText",
     [](auto& t, auto& b) {
         b.CallStaticVoid(t.Target(), "Pair", {t.Activity(), "file.mcaddon"});
     },
     {"Pair(TestActivity main, file.mcaddon)"}},
    {"ConstructorWithText",
     [](auto& t, auto& b) { b.NewObject(t.Target(), {"a"}); },
     {"new Target(a)"}},
    {"ConstructorWithoutArguments",
     [](auto& t, auto& b) { b.NewObject(t.Target(), {}); },
     {"new Target(default)"}},
    {"MostSpecificConstructorForAnActivity",
     [](auto& t, auto& b) {
         // The word "activity" in the expected record tells which constructor ran.
         b.NewObject(t.Target(), {t.Activity(), "b"});
     },
     {"new Target(activity TestActivity main, b)"}},
    {"MostSpecificConstructorForNull",
     [](auto& t, auto& b) {
         // A null has no class of its own and fits any reference parameter, so the choice has to
         // come from comparing the constructors' parameter types. Where that gives no winner the
         // call fails, as Either(null) does in the table of failures.
         b.NewObject(t.Target(), {JavaHandle{}, "c"});
     },
     {"new Target(activity null, c)"}},
    {"InstanceWithText",
     [](auto& t, auto& b) { b.CallVoid(t.MadeTarget("x"), "Hello", {"hi"}); },
     {"x.Hello(hi)"}},
    {"InstanceWithNull",
     [](auto& t, auto& b) { b.CallVoid(t.MadeTarget("x"), "Take", {JavaHandle{}}); },
     {"x.Take(null)"}},
    {"InstanceWithObject",
     [](auto& t, auto& b) { b.CallVoid(t.MadeTarget("x"), "Take", {t.Activity()}); },
     {"x.Take(TestActivity main)"}},
    {"BooleanResultDropped",
     [](auto& t, auto& b) { b.CallVoid(t.MadeTarget("x"), "Answer", {"?"}); },
     {"x.Answer(?)"}},
    {"DoubleResultDropped",
     [](auto& t, auto& b) { b.CallVoid(t.MadeTarget("x"), "Ratio", {"?"}); },
     {"x.Ratio(?)"}},
    {"StaticIntResultDropped",
     [](auto& t, auto& b) { b.CallStaticVoid(t.Target(), "Count", {"abc"}); },
     {"Count(abc)"}},
    {"StaticObjectResultDropped",
     [](auto& t, auto& b) { b.CallStaticVoid(t.Target(), "Make", {"m"}); },
     {"Make(m)", "new Target(m)"}},
    {"OverloadByObjectArgument",
     [](auto& t, auto& b) { b.CallStaticVoid(t.Target(), "Either", {t.Activity()}); },
     {"Either(context)"}},
    {"OverloadByTextArgument",
     [](auto& t, auto& b) { b.CallStaticVoid(t.Target(), "Either", {"t"}); },
     {"Either(text)"}},
    {"SlashedClassName",
     [](auto&, auto& b) { b.CallStaticVoid(b.FindClass("jnitest/Target"), "Count", {"s"}); },
     {"Count(s)"}},
    {"ObjectFromAStaticField",
     [](auto& t, auto& b) {
         // An object read from a field serves as the target of a call just like one made through
         // NewObject.
         b.CallVoid(b.GetStaticObjectField(t.Target(), "shared"), "Hello", {"again"});
     },
     {"shared.Hello(again)"}},
    {"TextFromAStaticField",
     [](auto& t, auto& b) {
         // The text stays behind a handle here and is passed on as an object, without a trip
         // through a C++ string.
         b.CallVoid(t.MadeTarget("x"), "Take", {b.GetStaticObjectField(t.Target(), "greeting")});
     },
     {"x.Take(hello)"}},
};

TEST_P(CallsReachJava, WithTheirArguments) {
    GetParam().call(*this, bridge);
    EXPECT_EQ(JniTest::TakeCalls(), GetParam().expected);
}

// gtest allows letters, digits and underscores in these names and no duplicates, so a new case has
// to keep to that.
INSTANTIATE_TEST_SUITE_P(JniBridge, CallsReachJava, ::testing::ValuesIn(callCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JniBridgeTest, TextArrivesInJavaCharacterForCharacter) {
    const struct {
        // Bytes that should be UTF-8. The case with a zero byte gives its length, 3, since a plain
        // literal would end at the zero.
        std::string text;
        // What Echo records: the code points in hexadecimal. F0 9F 99 82 carries the bits 1f642,
        // which Java keeps as the two units d83d de42 and must still count as one. For broken
        // input the number of fffd marks is fixed too: the two bytes E2 82 give one, C0 AF gives
        // two.
        std::string codePoints;
    } cases[] = {
        {"plain", "Echo 70 6c 61 69 6e"},
        {"Conexão", "Echo 43 6f 6e 65 78 e3 6f"},
        {"Нет", "Echo 41d 435 442"},
        {"ok \xF0\x9F\x99\x82", "Echo 6f 6b 20 1f642"},  // outside the BMP: one code point, not two
        {std::string("a\0b", 3), "Echo 61 0 62"},
        {"", "Echo "},
        {"x\xFFy", "Echo 78 fffd 79"},   // a byte that starts nothing
        {"x\xE2\x82", "Echo 78 fffd"},   // cut short at the end
        {"\xC0\xAF", "Echo fffd fffd"},  // overlong form of "/"
        {"\xED\xA0\x80", "Echo fffd"},   // a surrogate written as UTF-8
    };
    JavaHandle target = Target();
    for (const auto& c : cases) {
        bridge.CallStaticVoid(target, "Echo", {c.text});
        EXPECT_EQ(JniTest::TakeCalls(), Calls{c.codePoints}) << c.codePoints;
    }
}

TEST_F(JniBridgeTest, StaticFieldWithNullGivesAnEmptyHandle) {
    EXPECT_EQ(bridge.GetStaticObjectField(Target(), "nothing"), nullptr);
    // The same rule through the glue class: a field that is null gives an empty handle, not a
    // handle around null.
    JniTest::SetActivity(std::nullopt);
    EXPECT_EQ(Activity(), nullptr);
}

// Each of the parts has to occur somewhere in the message; their order is not checked.
struct FailureCase {
    const char* name;
    std::function<void(JniBridgeTest&, JniJavaBridge&)> call;
    std::vector<std::string> messageParts;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FailuresBecomeJavaErrors : public JniBridgeTest,
                                 public ::testing::WithParamInterface<FailureCase> {};

// Makes a handle that is not empty but did not come from the bridge, which has to refuse it both
// as a target and as an argument.
class ForeignObject : public Platform::JavaObject {};

// The cases fail at different stages: finding the class, reading the field, choosing the overload,
// inside the Java method, or on the handle itself. A message names the call and, where Java threw,
// the exception with its cause.
const FailureCase failureCases[] = {
    {"MissingClass",
     [](auto&, auto& b) { b.FindClass("no.such.Plugin"); },
     {"FindClass no.such.Plugin", "java.lang.NoClassDefFoundError", "no/such/Plugin"}},
    {"ClassWhoseSetUpThrows",
     [](auto&, auto& b) { b.FindClass("jnitest.BrokenInit"); },
     {"java.lang.ExceptionInInitializerError",
      "caused by java.lang.IllegalStateException: static set-up broke"}},
    {"MissingField",
     [](auto& t, auto& b) { b.GetStaticObjectField(t.Target(), "absent"); },
     {"jnitest.Target.absent", "java.lang.NoSuchFieldException: absent"}},
    {"InstanceField",
     [](auto& t, auto& b) { b.GetStaticObjectField(t.Target(), "mine"); },
     {"jnitest.Target.mine: not a static field"}},
    {"PrimitiveField",
     [](auto& t, auto& b) { b.GetStaticObjectField(t.Target(), "number"); },
     {"jnitest.Target.number: a field of primitive type int"}},
    {"MissingStaticMethod",
     [](auto& t, auto& b) { b.CallStaticVoid(t.Target(), "Missing", {"a"}); },
     {"no public static method Missing(java.lang.String) in jnitest.Target"}},
    {"StaticMethodCalledOnAnObject",
     [](auto& t, auto& b) { b.CallVoid(t.MadeTarget("x"), "Echo", {"a"}); },
     {"no public instance method Echo(java.lang.String)"}},
    {"InstanceMethodCalledStatically",
     [](auto& t, auto& b) { b.CallStaticVoid(t.Target(), "Hello", {"a"}); },
     {"no public static method Hello(java.lang.String)"}},
    {"TextWherePrimitiveExpected",
     [](auto& t, auto& b) { b.CallStaticVoid(t.Target(), "Number", {"7"}); },
     {"no public static method Number(java.lang.String)"}},
    {"NullWherePrimitiveExpected",
     [](auto& t, auto& b) { b.CallStaticVoid(t.Target(), "Number", {JavaHandle{}}); },
     {"no public static method Number(null)"}},
    {"WrongArity",
     [](auto& t, auto& b) { b.CallStaticVoid(t.Target(), "Pair", {"only one"}); },
     {"no public static method Pair(java.lang.String)"}},
    {"NoFittingConstructor",
     [](auto& t, auto& b) {
         // Three texts fit no constructor, and the message spells out the argument types, one
         // java.lang.String for each.
         b.NewObject(t.Target(), {"a", "b", "c"});
     },
     {"new jnitest.Target: no public constructor jnitest.Target(java.lang.String, "
      "java.lang.String, java.lang.String)"}},
    {"AmbiguousOverloads",
     [](auto& t, auto& b) { b.CallStaticVoid(t.Target(), "Either", {JavaHandle{}}); },
     {"ambiguous call of static method Either(null)"}},
    {"StaticMethodThrows",
     [](auto& t, auto& b) { b.CallStaticVoid(t.Target(), "Fail", {"kaboom"}); },
     {"jnitest.Target.Fail: java.lang.IllegalStateException: kaboom",
      "caused by java.io.IOException: disk on fire"}},
    {"InstanceMethodThrows",
     [](auto& t, auto& b) { b.CallVoid(t.MadeTarget("x"), "Throw", {"nope"}); },
     {"jnitest.Target.Throw: java.lang.UnsupportedOperationException: nope"}},
    {"ObjectGivenAsClass",
     [](auto& t, auto& b) { b.NewObject(t.MadeTarget("x"), {}); },
     {"NewObject: the handle is not a class"}},
    {"EmptyClass",
     [](auto&, auto& b) { b.CallStaticVoid(JavaHandle{}, "Echo", {"a"}); },
     {"empty handle"}},
    {"EmptyObject",
     [](auto&, auto& b) { b.CallVoid(JavaHandle{}, "Hello", {"a"}); },
     {"CallVoid Hello", "empty handle"}},
    {"ForeignHandle",
     [](auto&, auto& b) { b.CallVoid(std::make_shared<ForeignObject>(), "Hello", {}); },
     {"did not make"}},
    {"ForeignHandleAsArgument",
     [](auto& t, auto& b) {
         b.CallVoid(t.MadeTarget("x"), "Take", {std::make_shared<ForeignObject>()});
     },
     {"did not make"}},
};

TEST_P(FailuresBecomeJavaErrors, CarryingWhatJavaSaid) {
    try {
        GetParam().call(*this, bridge);
        FAIL() << "no JavaError";
    } catch (const JavaError& e) {
        for (const auto& part : GetParam().messageParts)
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
    // The exception is cleared: the next call goes through.
    JniTest::TakeCalls();
    // A fresh lookup and a call show that the bridge works on after the failure. The record was
    // emptied just before, as a failing case may have left entries.
    bridge.CallStaticVoid(Target(), "Count", {"next"});
    EXPECT_EQ(JniTest::TakeCalls(), Calls{"Count(next)"});
}

INSTANTIATE_TEST_SUITE_P(JniBridge, FailuresBecomeJavaErrors, ::testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JniBridgeTest, HandlesOutliveTheLocalFrameTheyWereMadeIn) {
    JNIEnv& env = JniTest::Env();
    // Stands for a native method that returns to Java: the pop below frees the local references
    // made after this point, so a handle built on one would be dead.
    ASSERT_EQ(env.PushLocalFrame(16), JNI_OK);
    JavaHandle cls = Target();
    JavaHandle object = bridge.NewObject(cls, {"kept"});
    JavaHandle activity = Activity();
    env.PopLocalFrame(nullptr);
    // A weak reference watches the object without keeping it alive, so the handle has to be what
    // holds it.
    jweak weak = env.NewWeakGlobalRef(Raw(object));
    EXPECT_FALSE(JniTest::CollectedAfterGc(weak));  // held by the handle
    env.DeleteWeakGlobalRef(weak);

    // The three handles are used after the pop, each in its own role: target, argument and class.
    bridge.CallVoid(object, "Take", {activity});
    bridge.CallStaticVoid(cls, "Count", {"still"});
    EXPECT_EQ(JniTest::TakeCalls(),
              (Calls{"new Target(kept)", "kept.Take(TestActivity main)", "Count(still)"}));
}

TEST_F(JniBridgeTest, AReleasedHandleFailsWhenUsedAndLetsJavaCollectTheObject) {
    const struct {
        const char* name;
        std::function<void(JniJavaBridge&, JavaHandle&)> letGo;
    } ways[] = {
        {"Release", [](JniJavaBridge& b, JavaHandle& h) { b.Release(h); }},
        {"last holder drops it", [](JniJavaBridge&, JavaHandle& h) { h.reset(); }},
        {"dropped on a thread not attached to the VM",
         [](JniJavaBridge&, JavaHandle& h) {
             // The handle is moved into the thread, so the last holder goes away there. Freeing a
             // global reference needs a JNIEnv, which this thread does not have by itself. The
             // join makes sure it is done before the checks.
             std::thread([moved = std::move(h)]() mutable { moved.reset(); }).join();
         }},
    };
    JNIEnv& env = JniTest::Env();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        JavaHandle object = bridge.NewObject(Target(), {"short-lived"});
        // Taken before the handle is let go, since Raw needs it filled.
        jweak weak = env.NewWeakGlobalRef(Raw(object));
        way.letGo(bridge, object);
        // Release leaves the handle itself filled, so a late call can be tried; after reset or the
        // move it is empty and there is nothing to call with.
        if (object) {
            EXPECT_THROW(bridge.CallVoid(object, "Hello", {"late"}), JavaError);
        }
        // Fails if a global or local reference to the object is still left anywhere, in the handle
        // or from the call that made it.
        EXPECT_TRUE(JniTest::CollectedAfterGc(weak));
        env.DeleteWeakGlobalRef(weak);
    }
}

// After the first Release cls still points to its object, so the second call meets a released
// handle and not an empty one.
TEST_F(JniBridgeTest, ReleaseIsHarmlessTwiceAndOnAnEmptyHandle) {
    JavaHandle cls = Target();
    bridge.Release(cls);
    EXPECT_NO_THROW(bridge.Release(cls));
    EXPECT_NO_THROW(bridge.Release(JavaHandle{}));
    // Caught by hand to read the text: "released" tells this error from the one for an empty
    // handle.
    try {
        bridge.CallStaticVoid(cls, "Count", {"x"});
        FAIL() << "no JavaError";
    } catch (const JavaError& e) {
        EXPECT_NE(std::string(e.what()).find("released"), std::string::npos) << e.what();
    }
    // Releasing one handle does not spoil the class: a new lookup gives a working one.
    EXPECT_NO_THROW(bridge.CallStaticVoid(Target(), "Count", {"found again"}));
}

TEST_F(JniBridgeTest, ManyCallsLeaveNoLocalReferencesBehind) {
    // The main thread never returns to Java, so each reference the bridge forgot would stay; past
    // a few dozen -Xcheck:jni says so and TearDown fails.
    for (int i = 0; i < 200; ++i) {
        JavaHandle target = Target();
        JavaHandle activity = Activity();
        JavaHandle made = bridge.NewObject(target, {activity, "loop"});
        bridge.CallVoid(made, "Answer", {"x"});
        bridge.CallStaticVoid(target, "Make", {"y"});
        // These four leave the bridge by an exception, from inside Java, the class lookup, the
        // field lookup and the overload choice. Each way out has to free its local references just
        // as the successful calls do.
        EXPECT_THROW(bridge.CallStaticVoid(target, "Fail", {"z"}), JavaError);
        EXPECT_THROW(bridge.FindClass("no.such.Plugin"), JavaError);
        EXPECT_THROW(bridge.GetStaticObjectField(target, "absent"), JavaError);
        EXPECT_THROW(bridge.CallStaticVoid(target, "Missing", {activity}), JavaError);
        // Keeps the stage's record from growing over the 200 rounds.
        JniTest::TakeCalls();
    }
}

TEST_F(JniBridgeTest, AThreadNotAttachedToTheVmGetsAJavaError) {
    std::string message;
    // An exception that left the thread's function would end the process, so the message is
    // carried out in a string, which is read after the join.
    std::thread([&] {
        try {
            bridge.FindClass("jnitest.Target");
        } catch (const JavaError& e) {
            message = e.what();
        }
    }).join();
    EXPECT_NE(message.find("not attached"), std::string::npos) << message;
}

TEST_F(JniBridgeTest, WithTheAppsClassLoaderAThreadAttachedFromNativeCodeReachesTheAppsClasses) {
    // As on Android: the app's classes come from a loader of their own, and the calls come from a
    // thread that native code started and attached (an SDK's, a worker's), on which JNI FindClass
    // sees none of them.
    JniTest::ResetOwnLoaderStage();
    // Collects what goes wrong on the worker, to be checked on the main thread; it stays empty on
    // success.
    std::string error;
    std::thread([&] {
        JavaVM& vm = JniTest::Vm();
        JNIEnv* env = nullptr;
        JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("native worker"), nullptr};
        if (vm.AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            error = "the thread could not be attached";
            return;
        }
        // The bridge, the device and the handles live inside this block, so they are gone before
        // the thread is detached.
        try {
            JniJavaBridge app(vm, JniTest::OwnLoader());
            Platform::AndroidDevice device(app, 10);
            device.IsAppInstalled("com.mojang.minecraftpe");
            // The slashed form of the name has to work with a class loader too, although Java's
            // loaders take names with dots.
            app.CallStaticVoid(app.FindClass("com/vellumgrove/tamsk/unityplugin/ContentOpener"),
                               "OpenContent", {app.CurrentActivity(), "/data/files/a"});
        } catch (const std::exception& e) {
            error = e.what();
        }
        // A thread attached from native code has to detach before it ends.
        vm.DetachCurrentThread();
    }).join();
    EXPECT_EQ(error, "");
    // Both calls are in the record of the loader's own stage, which shows that its copies of the
    // classes were the ones used.
    EXPECT_EQ(JniTest::TakeOwnLoaderCalls(),
              (Calls{"AppGlue.IsAppInstalled(TestActivity main, com.mojang.minecraftpe)",
                     "ContentOpener.OpenContent(TestActivity main, /data/files/a)"}));
    EXPECT_EQ(JniTest::TakeCalls(), Calls{}) << "the class path's copies were called";
}

// Through a class loader a missing class is a ClassNotFoundException with the dotted name, where
// the plain bridge reports a NoClassDefFoundError with slashes. A static initialiser that throws
// gives the same Java error either way.
TEST_F(JniBridgeTest, WithTheAppsClassLoaderFailuresToFindAClassAreJavaErrorsAsBefore) {
    JniJavaBridge app(JniTest::Vm(), JniTest::OwnLoader());
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"no.such.Plugin",
         "FindClass no.such.Plugin: java.lang.ClassNotFoundException: no.such.Plugin"},
        {"jnitest.BrokenInit", "java.lang.ExceptionInInitializerError"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            app.FindClass(c.name);
            ADD_FAILURE() << "no JavaError";
        } catch (const JavaError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // A system class is found through it as well.
    EXPECT_NO_THROW(app.Release(app.FindClass("java.lang.String")));
}

}  // namespace
