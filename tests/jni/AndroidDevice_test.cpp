// The Android device's install check over the JNI bridge and the Java stand-in of the glue
// class's package-manager call, and the loader's open operation deciding by it.
#include "platform/android/AndroidDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "addon_load/AddonLoader.h"
#include "addon_load/AndroidContentOpenerWrapper.h"
#include "addon_load/LoaderFixture.h"
#include "addon_load/NativeMessageBoxShowerWrapper.h"
#include "engine/Scene.h"
#include "jni/JavaStage.h"
#include "jni/JavaVm.h"
#include "jni/JniFixture.h"
#include "platform/Errors.h"
#include "platform/jni/JniJavaBridge.h"
#include "support/SceneDriver.h"
#include "support/TestPlatform.h"
#include "support/TestWorld.h"

namespace {

using Calls = std::vector<std::string>;
constexpr const char* kGame = "com.mojang.minecraftpe";

// The device under test sits on a real bridge, so its package query goes through JNI into the glue
// class, and the stage decides the answer.
class AndroidDeviceOverJni : public JniTest::JniFixture {
protected:
    // Members are built in declaration order, so the bridge has to stand before the device that is
    // constructed from it.
    Platform::Jni::JniJavaBridge java{JniTest::Vm()};
    Platform::AndroidDevice device{java, 28};
};

TEST_F(AndroidDeviceOverJni, AsksThePackageManagerWithTheActivity) {
    // The number given to the constructor comes back as it went in, and without a Java call: the
    // list checked below holds nothing for it.
    EXPECT_EQ(device.SystemLanguage(), 28);
    EXPECT_FALSE(device.IsAppInstalled(kGame));
    JniTest::SetAppInstalled(kGame, true);
    EXPECT_TRUE(device.IsAppInstalled(kGame));
    EXPECT_FALSE(device.IsAppInstalled("com.example.other"));
    // Three queries leave three records, two of them for the same package, so the answer is asked
    // afresh and a change of the installed state shows at once.
    EXPECT_EQ(JniTest::TakeCalls(),
              (Calls{"AppGlue.IsAppInstalled(TestActivity main, com.mojang.minecraftpe)",
                     "AppGlue.IsAppInstalled(TestActivity main, com.mojang.minecraftpe)",
                     "AppGlue.IsAppInstalled(TestActivity main, com.example.other)"}));
}

TEST_F(AndroidDeviceOverJni, AFailingCallIsAJavaErrorAndTheNextCallWorks) {
    // The message is matched as a part of what(), so the bridge may put its own context around it.
    const struct {
        const char* name;
        std::function<void()> breakIt;
        std::string message;
    } cases[] = {
        {"package manager throws", [] { JniTest::FailAt("AppGlue.IsAppInstalled", "binder died"); },
         "java.lang.IllegalStateException: binder died"},
        {"no activity yet", [] { JniTest::SetActivity(std::nullopt); },
         "java.lang.NullPointerException: no context"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: a reset also lifts injected failures and sets the activity again, so
        // breakIt has to come last.
        JniTest::ResetStage();
        JniTest::SetAppInstalled(kGame, true);
        c.breakIt();
        try {
            device.IsAppInstalled(kGame);
            // ADD_FAILURE does not leave the function, so the remaining case still runs.
            ADD_FAILURE() << "no JavaError";
        } catch (const Platform::JavaError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // The reset takes away the failure but also the installed package, which is why the
        // package is set again before the good call.
        JniTest::ResetStage();
        JniTest::SetAppInstalled(kGame, true);
        EXPECT_TRUE(device.IsAppInstalled(kGame));
    }
}

TEST_F(AndroidDeviceOverJni, TheLoaderOpensTheFileOnlyWhenThePackageManagerKnowsTheGame) {
    // The world uses the fixture's bridge and device in place of its own; both outlive it, as it
    // is local to the test.
    TestSupport::TestWorld world{{.replaced = {.java = &java, .device = &device}}};
    TestSupport::TestPlatform& platform = world.platform;
    const auto ownScene = world.NewScene();
    Engine::Scene& scene = *ownScene;
    AddonLoad::AddonLoader& loader =
        AddonLoadTests::AddLoaderWithNotices(scene, "https://example.test/addons");
    scene.Frame(TestSupport::kFrame);
    // An ofstream creates no directories, so the parent has to exist first.
    std::filesystem::create_directories(
        std::filesystem::path(platform.DataPath("pack.mcaddon")).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the loader looks for it.
    std::ofstream(platform.DataPath("pack.mcaddon")) << "add-on";
    loader.SetModName("pack.mcaddon");
    // The game's data directory exists on the mapped storage, as the desktop would see it: on
    // Android that decides nothing.
    platform.InstallGame();

    EXPECT_EQ(loader.OpenAddon(), AddonLoad::AddonOpenResult::GameNotInstalled);
    Calls calls = JniTest::TakeCalls();
    // An ASSERT, because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "AppGlue.IsAppInstalled(TestActivity main, com.mojang.minecraftpe)");
    EXPECT_EQ(calls.back(), "MessageBox.Show(notInstalled/pt) for TestActivity main");

    JniTest::SetAppInstalled(kGame, true);
    EXPECT_EQ(loader.OpenAddon(), AddonLoad::AddonOpenResult::Opened);
    // The exact list shows one check, then the open call with the full data path, and no message
    // box.
    EXPECT_EQ(JniTest::TakeCalls(),
              (Calls{"AppGlue.IsAppInstalled(TestActivity main, com.mojang.minecraftpe)",
                     "ContentOpener.OpenContent(TestActivity main, " +
                         platform.DataPath("pack.mcaddon") + ")"}));
    // Neither outcome counts as an error to report, not even the missing game.
    EXPECT_EQ(platform.reporter.Count(), 0u);
}

}  // namespace
