/*
 * Drives the desktop bridge the way its callers do: FindClass gives a class handle, a static field
 * or NewObject gives an object handle, and CallVoid or CallStaticVoid acts on it. The Bridge
 * fixture puts a recording log and, by default, a collecting notice sink around it, so the tests
 * read the effects from there. The opener tests write shell scripts into temporary directories and
 * have the bridge run them as its opener program. They then check the arguments a script wrote
 * down or the text of the JavaError.
 */
#include "platform/standins/DesktopJavaBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Errors.h"
#include "platform/standins/RecordingLog.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace {

using Platform::DesktopJavaBridge;
using Platform::JavaArg;
using Platform::JavaError;
using Platform::JavaHandle;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TestSupport::TempDir;

const std::string kOpener = DesktopJavaBridge::kContentOpenerClass;
const std::string kMessageBox = DesktopJavaBridge::kMessageBoxClass;

// Throws JavaError whose message holds `part`.
template <typename F>
void ExpectJavaError(F&& f, const std::string& part) {
    try {
        f();
        // Reached only when f returned normally. The failure is not fatal, so the remaining cases
        // of a test still run.
        ADD_FAILURE() << "no JavaError; expected one with \"" << part << "\"";
    } catch (const JavaError& e) {
        EXPECT_THAT(e.what(), HasSubstr(part));
    }
}

// The sink captures this, so a fixture must stay where it was built; moving it would leave the
// sink writing to the old object.
struct Bridge {
    Platform::RecordingLog log;
    std::vector<std::string> notices;
    DesktopJavaBridge::Options options;
    // Declared last so that it is destroyed first, while the log and the notices its sink fills
    // still exist.
    std::unique_ptr<DesktopJavaBridge> bridge;

    // The default opener is the standard command "true", which exits with 0 at once. With sink
    // false, options.noticeSink is left unset.
    explicit Bridge(bool sink = true, std::string opener = "true") {
        if (sink) options.noticeSink = [this](const std::string& t) { notices.push_back(t); };
        options.openerProgram = std::move(opener);
        bridge = std::make_unique<DesktopJavaBridge>(log, options);
    }
    // Looks up the class and the field anew on each call, from the bridge's current names, so it
    // does not depend on a handle a test has released.
    JavaHandle Activity() {
        JavaHandle player = bridge->FindClass(bridge->playerClass);
        return bridge->GetStaticObjectField(player, bridge->activityField);
    }
};

// One box can be shown repeatedly; each Show adds one notice, in call order, and accented letters
// must arrive unchanged.
TEST(DesktopJavaBridge, AMessageBoxShowsItsTextThroughTheSink) {
    Bridge b;
    JavaHandle cls = b.bridge->FindClass(kMessageBox);
    JavaHandle box = b.bridge->NewObject(cls, {b.Activity()});
    b.bridge->CallVoid(box, "Show", {std::string("Sem ligação à Internet")});
    b.bridge->CallVoid(box, "Show", {std::string("second")});
    EXPECT_THAT(b.notices, ElementsAre("Sem ligação à Internet", "second"));
}

TEST(DesktopJavaBridge, WithoutASinkNoticesGoToTheLog) {
    Bridge b(false);
    JavaHandle box = b.bridge->NewObject(b.bridge->FindClass(kMessageBox), {b.Activity()});
    b.bridge->CallVoid(box, "Show", {std::string("Disk is full")});
    // The fallback is an info line with a prefix, so "Disk is full" becomes "Notice: Disk is
    // full".
    EXPECT_THAT(b.log.Infos(), ElementsAre("Notice: Disk is full"));
}

TEST(DesktopJavaBridge, ClassNamesMayUseSlashesAndThePlayerClassIsConfigurable) {
    Bridge b;
    EXPECT_NO_THROW(b.bridge->FindClass("com/orlaquin/unity/MessageBox"));
    // Both names are changed after construction, so the bridge has to read them at the time of
    // each lookup.
    b.bridge->playerClass = "org.example.Player";
    b.bridge->activityField = "activity";
    JavaHandle player = b.bridge->FindClass("org.example.Player");
    EXPECT_NO_THROW(b.bridge->GetStaticObjectField(player, "activity"));
    ExpectJavaError([&] { b.bridge->FindClass("org.addonapp.glue.AppGlue"); },
                    "java.lang.ClassNotFoundException: org.addonapp.glue.AppGlue");
}

// The messages spell out the signature that was looked for: a string argument is written String
// and a handle Object, so a string followed by the activity reads (String, Object).
TEST(DesktopJavaBridge, MisuseFailsAsJavaWould) {
    Bridge b;
    JavaHandle player = b.bridge->FindClass(b.bridge->playerClass);
    JavaHandle activity = b.Activity();
    JavaHandle boxClass = b.bridge->FindClass(kMessageBox);
    JavaHandle opener = b.bridge->FindClass(kOpener);
    JavaHandle box = b.bridge->NewObject(boxClass, {activity});
    const std::string text = "x";

    ExpectJavaError([&] { b.bridge->FindClass("com.example.Missing"); },
                    "java.lang.ClassNotFoundException: com.example.Missing");
    ExpectJavaError([&] { b.bridge->GetStaticObjectField(player, "mainActivity"); },
                    "java.lang.NoSuchFieldError: mainActivity");
    // The field name is right, but it belongs to the player class and not to the message box.
    ExpectJavaError([&] { b.bridge->GetStaticObjectField(boxClass, "currentActivity"); },
                    "java.lang.NoSuchFieldError");
    ExpectJavaError([&] { b.bridge->NewObject(boxClass, {}); },
                    "java.lang.NoSuchMethodError: com.orlaquin.unity.MessageBox.<init>()");
    ExpectJavaError([&] { b.bridge->NewObject(boxClass, {text}); },
                    "com.orlaquin.unity.MessageBox.<init>(String)");
    // A class handle is passed where the activity belongs. It is still a handle, so the error is a
    // failed cast and not a missing constructor.
    ExpectJavaError([&] { b.bridge->NewObject(boxClass, {player}); }, "ClassCastException");
    // Method names are case-sensitive: "show" is not "Show".
    ExpectJavaError([&] { b.bridge->CallVoid(box, "show", {text}); },
                    "java.lang.NoSuchMethodError: com.orlaquin.unity.MessageBox.show(String)");
    ExpectJavaError([&] { b.bridge->CallVoid(box, "Show", {activity}); }, "Show(Object)");
    ExpectJavaError([&] { b.bridge->CallVoid(box, "Show", {text, text}); }, "Show(String, String)");
    ExpectJavaError([&] { b.bridge->CallStaticVoid(opener, "OpenContent", {std::string("/a")}); },
                    "OpenContent(String)");
    ExpectJavaError(
        [&] {
            // Both arguments have the right types but are swapped; the activity comes first.
            b.bridge->CallStaticVoid(opener, "OpenContent", {std::string("/a"), activity});
        },
        "OpenContent(String, Object)");
    ExpectJavaError([&] { b.bridge->CallVoid(JavaHandle{}, "Show", {text}); },
                    "java.lang.NullPointerException");
    // NewObject needs a class handle, and box is already an instance.
    ExpectJavaError([&] { b.bridge->NewObject(box, {activity}); }, "InstantiationException");
    // None of the refused Show calls may have reached the sink.
    EXPECT_TRUE(b.notices.empty());
}

TEST(DesktopJavaBridge, AReleasedHandleCannotBeUsed) {
    Bridge b;
    JavaHandle player = b.bridge->FindClass(b.bridge->playerClass);
    b.bridge->Release(player);
    ExpectJavaError([&] { b.bridge->GetStaticObjectField(player, "currentActivity"); }, "released");
    // Other handles of the same class live on.
    EXPECT_NO_THROW(b.Activity());
}

// ---- The content opener ----

struct OpenerScript {
    // Must stay the first member: program and output are initialised from it, in declaration
    // order.
    TempDir dir;
    std::string program = dir.Str() + "/opener";
    std::string output = dir.Str() + "/args";
    explicit OpenerScript(int exitCode = 0) {
        // Writes the number of arguments and each argument on a line of its own.
        TestSupport::WriteFile(program, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + output +
                                            "'\nexit " + std::to_string(exitCode) + "\n");
        ::chmod(program.c_str(), 0755);
    }
};

// Passes the activity and then the path, the order the method's signature requires. A JavaError
// goes through to the caller.
void OpenContent(Bridge& b, const std::string& path) {
    JavaHandle opener = b.bridge->FindClass(kOpener);
    b.bridge->CallStaticVoid(opener, "OpenContent", {b.Activity(), path});
}

TEST(DesktopJavaBridge, OpenContentPassesThePathAsOneArgumentWithoutAShell) {
    OpenerScript script;
    Bridge b(true, script.program);
    // A shell would split this at the spaces and the semicolon, run the substitutions and trip
    // over the quotes. Passed directly, it arrives as one argument, unchanged.
    const std::string path = "/data/My Addon; rm -rf ~ $(id) `x` 'q\" *.mcaddon";
    OpenContent(b, path);
    EXPECT_EQ(TestSupport::ReadFile(script.output), "1\n" + path + "\n");
}

TEST(DesktopJavaBridge, OpenContentFailuresAreJavaErrors) {
    OpenerScript failing(3);
    Bridge b(true, failing.program);
    ExpectJavaError([&] { OpenContent(b, "/data/a.mcaddon"); }, "exit code 3");

    // 127 is the code a shell exits with when it cannot find a command, so the bridge reports it
    // as "not found" and not as a plain exit code.
    OpenerScript notFound(127);
    Bridge b127(true, notFound.program);
    ExpectJavaError([&] { OpenContent(b127, "/data/a.mcaddon"); }, "not found");

    Bridge missing(true, "/nonexistent/opener");
    ExpectJavaError([&] { OpenContent(missing, "/data/a.mcaddon"); }, "cannot start the opener");

    // A bare name without a slash; the message must name the program that could not be found.
    Bridge notOnPath(true, "no-such-opener-program-on-path");
    ExpectJavaError([&] { OpenContent(notOnPath, "/data/a.mcaddon"); }, "no-such-opener-program");

    OpenerScript script;
    Bridge relative(true, script.program);
    // An opener could take a path with a leading dash for an option. The check comes before the
    // start, so the script never writes its output file.
    ExpectJavaError([&] { OpenContent(relative, "--help"); }, "not an absolute path");
    EXPECT_FALSE(std::filesystem::exists(script.output));
}

TEST(DesktopJavaBridge, WithoutAnOpenerProgramNothingIsOpened) {
    Bridge b(true, "");
    ExpectJavaError([&] { OpenContent(b, "/data/a.mcaddon"); }, "no opener on this run");
    // The path is checked before the opener, so a bad path gives the same error even when no
    // opener is set.
    ExpectJavaError([&] { OpenContent(b, "--help"); }, "not an absolute path");
}

TEST(DesktopJavaBridge, AnOpenerThatKeepsRunningCountsAsStarted) {
    TempDir dir;
    const std::string program = dir.Str() + "/opener";
    const std::string release = dir.Str() + "/release";
    // Runs until the test lets it go (or its directory is gone): past the wait bound of the bridge.
    TestSupport::WriteFile(program, "#!/bin/sh\nwhile [ ! -e '" + release + "' ] && [ -d '" +
                                        dir.Str() + "' ]; do sleep 0.01; done\n");
    ::chmod(program.c_str(), 0755);
    Bridge b(true, program);
    b.options.openerWaitMilliseconds = 100;
    // The fixture built its bridge before the shorter wait was set, so a second one is built from
    // the changed options.
    b.bridge = std::make_unique<DesktopJavaBridge>(b.log, b.options);
    // The script is still looping when the 100 ms are over; the call must return without an error
    // instead of waiting for it to end.
    EXPECT_NO_THROW(OpenContent(b, "/data/a.mcaddon"));
    // Creating this file ends the script's loop.
    TestSupport::WriteFile(release, "");
}

TEST(DesktopJavaBridge, AnOpenerKilledByASignalIsAJavaError) {
    TempDir dir;
    const std::string program = dir.Str() + "/opener";
    // $$ is the shell's own process id, so the script kills itself and leaves no exit code.
    // SIGKILL is signal 9, which the message has to name.
    TestSupport::WriteFile(program, "#!/bin/sh\nkill -KILL $$\n");
    ::chmod(program.c_str(), 0755);
    Bridge b(true, program);
    ExpectJavaError([&] { OpenContent(b, "/data/a.mcaddon"); }, "killed by signal 9");
}

}  // namespace
