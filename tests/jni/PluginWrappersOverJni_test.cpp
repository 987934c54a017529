// The two plugin wrappers and the loader's open operation, unchanged, over the JNI bridge and the
// Java stand-ins of the glue class and the plugins.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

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

using AddonLoad::AndroidContentOpenerWrapper;
using Platform::JavaError;
using UI::NativeMessageBoxShowerWrapper;
using Calls = std::vector<std::string>;
using Lines = std::vector<std::string>;

namespace {

class PluginsOverJni : public JniTest::JniFixture {
protected:
    void TearDown() override {
        // The scene's wrappers drop their kept handles while this bridge still runs.
        scene.reset();
        JniFixture::TearDown();
    }
    // A new scene, whose wrappers start afresh.
    void NewScene() {
        scene.reset();
        scene = world.NewScene();
    }

    static std::string WhatShowFails(const std::string& text) {
        try {
            NativeMessageBoxShowerWrapper::Show(text);
        } catch (const JavaError& e) {
            return e.what();
        }
        return "(no JavaError)";
    }
    static void ExpectHolds(const std::string& text, const std::vector<std::string>& parts) {
        for (const auto& part : parts) EXPECT_NE(text.find(part), std::string::npos) << text;
    }

public:
    Platform::Jni::JniJavaBridge java{JniTest::Vm()};
    TestSupport::TestWorld world{{.replaced = {.java = &java}}};
    TestSupport::TestPlatform& platform = world.platform;
    std::unique_ptr<Engine::Scene> scene = world.NewScene();
};

// What makes the first use of a plugin fail, and how to undo it.
struct BrokenSetUp {
    const char* name;
    // breakIt has to run before the first use in a scene. mendIt puts back what it changed,
    // because the bridge and the stage serve the later cases as well.
    std::function<void(Platform::IJavaBridge&)> breakIt;
    std::function<void(Platform::IJavaBridge&)> mendIt;
    std::vector<std::string> messageParts;
};

// Both names are settings of the bridge, read when a wrapper looks up the activity, so changing
// them breaks the lookup without touching the Java side. The tests copy this list and add the
// failure of their own plugin.
const std::vector<BrokenSetUp> brokenPlayerLookups = {
    {"missing glue class",
     [](auto& j) { j.playerClass = "org.addonapp.glue.Missing"; },
     [](auto& j) { j.playerClass = "org.addonapp.glue.AppGlue"; },
     {"java.lang.NoClassDefFoundError", "org/addonapp/glue/Missing"}},
    {"missing activity field",
     [](auto& j) { j.activityField = "absentActivity"; },
     [](auto& j) { j.activityField = "currentActivity"; },
     {"java.lang.NoSuchFieldException: absentActivity"}},
};

TEST_F(PluginsOverJni, EachNoticeIsMadeWithTheActivityOfItsMomentAndShowsItsText) {
    NativeMessageBoxShowerWrapper::Show("Sem conexão");
    JniTest::SetActivity("recreated");  // rotation, language or dark mode: a new activity
    NativeMessageBoxShowerWrapper::Show("Second");
    EXPECT_EQ(JniTest::TakeCalls(), (Calls{"new MessageBox(TestActivity main)",
                                           "MessageBox.Show(Sem conexão) for TestActivity main",
                                           "new MessageBox(TestActivity recreated)",
                                           "MessageBox.Show(Second) for TestActivity recreated"}));
    EXPECT_EQ(platform.log.Infos(), (Lines{"Sem conexão", "Second"}));
}

TEST_F(PluginsOverJni, NeitherPluginKeepsAnActivityThatWasReplaced) {
    const struct {
        const char* name;
        std::function<void()> use;
    } cases[] = {
        {"notice", [] { NativeMessageBoxShowerWrapper::Show("shown"); }},
        {"content opener", [] { AndroidContentOpenerWrapper::OpenContent("/data/files/a"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JniTest::SetActivity("old");
        const jweak old = JniTest::WeakCurrentActivity();
        c.use();
        c.use();
        JniTest::SetActivity("new");  // the glue lets go of the old one
        EXPECT_TRUE(JniTest::CollectedAfterGc(old)) << "the old activity is still held";
        JniTest::Env().DeleteWeakGlobalRef(old);
        JniTest::TakeCalls();
    }
}

TEST_F(PluginsOverJni, ANoticeThatCannotBeMadeFailsThatShowAloneAndTheNextOneIsShown) {
    std::vector<BrokenSetUp> cases = brokenPlayerLookups;
    cases.push_back(
        {"constructor throws",
         [](auto&) { JniTest::FailAt("MessageBox.<init>", "no window yet"); },
         [](auto&) { JniTest::FailAt("MessageBox.<init>", std::nullopt); },
         {"new com.orlaquin.unity.MessageBox", "java.lang.IllegalStateException: no window yet"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewScene();
        c.breakIt(java);
        ExpectHolds(WhatShowFails("a"), c.messageParts);
        ExpectHolds(WhatShowFails("b"), c.messageParts);
        EXPECT_EQ(JniTest::TakeCalls(), Calls{});
        c.mendIt(java);  // the activity is back, say, after its recreation
        NativeMessageBoxShowerWrapper::Show("c");
        EXPECT_EQ(JniTest::TakeCalls(), (Calls{"new MessageBox(TestActivity main)",
                                               "MessageBox.Show(c) for TestActivity main"}));
        EXPECT_EQ(platform.log.Infos(), Lines{"c"});
        platform.log.Clear();
    }
}

TEST_F(PluginsOverJni, NoticeThatThrowsIsNotLoggedAndTheNextOneIsShown) {
    JniTest::FailAt("MessageBox.Show", "busy");
    ExpectHolds(WhatShowFails("lost"),
                {"com.orlaquin.unity.MessageBox.Show", "IllegalStateException: busy"});
    JniTest::FailAt("MessageBox.Show", std::nullopt);
    NativeMessageBoxShowerWrapper::Show("shown");
    EXPECT_EQ(JniTest::TakeCalls(),
              (Calls{"new MessageBox(TestActivity main)", "new MessageBox(TestActivity main)",
                     "MessageBox.Show(shown) for TestActivity main"}));
    EXPECT_EQ(platform.log.Infos(), Lines{"shown"});
}

TEST_F(PluginsOverJni, ContentOpenerGetsTheActivityOfEachCallAndEachPath) {
    AndroidContentOpenerWrapper::OpenContent("/data/files/pack.mcaddon");
    JniTest::SetActivity("recreated");
    AndroidContentOpenerWrapper::OpenContent("/data/files/Ünïcode pack.mcaddon");
    EXPECT_EQ(JniTest::TakeCalls(),
              (Calls{"ContentOpener.OpenContent(TestActivity main, /data/files/pack.mcaddon)",
                     "ContentOpener.OpenContent(TestActivity recreated, /data/files/Ünïcode "
                     "pack.mcaddon)"}));
}

TEST_F(PluginsOverJni, ContentOpenerFailureIsAJavaErrorAndNotKept) {
    std::vector<BrokenSetUp> cases = brokenPlayerLookups;
    cases.push_back({"plugin throws",
                     [](auto&) { JniTest::FailAt("ContentOpener.OpenContent", "no app opens it"); },
                     [](auto&) { JniTest::FailAt("ContentOpener.OpenContent", std::nullopt); },
                     {"com.vellumgrove.tamsk.unityplugin.ContentOpener.OpenContent",
                      "java.lang.IllegalStateException: no app opens it"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewScene();
        c.breakIt(java);
        try {
            AndroidContentOpenerWrapper::OpenContent("/data/files/a");
            ADD_FAILURE() << "no JavaError";
        } catch (const JavaError& e) {
            ExpectHolds(e.what(), c.messageParts);
        }
        c.mendIt(java);
        // Same scene as the failure: the wrapper looks the activity up again, so this path gets
        // through where the notice plugin would repeat its first error. The list holds only b, as
        // the refused path left no entry.
        AndroidContentOpenerWrapper::OpenContent("/data/files/b");
        EXPECT_EQ(JniTest::TakeCalls(),
                  Calls{"ContentOpener.OpenContent(TestActivity main, /data/files/b)"});
    }
}

class OpenAddonOverJni : public PluginsOverJni {
protected:
    void SetUp() override {
        PluginsOverJni::SetUp();
        std::filesystem::create_directories(
            std::filesystem::path(platform.DataPath("pack.mcaddon")).parent_path());
        std::ofstream(platform.DataPath("pack.mcaddon")) << "add-on";
        platform.InstallGame();
        AddLoader();
    }
    // The loader of the stored pack, on the current scene.
    void AddLoader() {
        loader = &AddonLoadTests::AddLoaderWithNotices(*scene, "https://example.test/addons");
        scene->Frame(TestSupport::kFrame);  // creation and start hooks
        loader->SetModName("pack.mcaddon");
    }

    AddonLoad::AddonLoader* loader = nullptr;
};

TEST_F(OpenAddonOverJni, HandsTheStoredFileToTheContentOpener) {
    EXPECT_EQ(loader->OpenAddon(), AddonLoad::AddonOpenResult::Opened);
    EXPECT_EQ(JniTest::TakeCalls(), Calls{"ContentOpener.OpenContent(TestActivity main, " +
                                          platform.DataPath("pack.mcaddon") + ")"});
    EXPECT_EQ(platform.reporter.Count(), 0u);
}

TEST_F(OpenAddonOverJni, PluginFailureShowsTheUnknownErrorNoticeWhenItCanAndIsReportedOnce) {
    const struct {
        const char* name;
        std::function<void(OpenAddonOverJni&)> breakIt;
        std::string javaMessage;
        Calls calls;              // what reached Java
        std::string noticeError;  // the log's error when the notice fails too
    } cases[] = {
        {"plugin throws",
         [](auto&) { JniTest::FailAt("ContentOpener.OpenContent", "no app opens it"); },
         "java.lang.IllegalStateException: no app opens it",
         {"new MessageBox(TestActivity main)", "MessageBox.Show(unknown/en) for TestActivity main"},
         ""},
        // The notice reads the activity through the glue class too, so it cannot be shown.
        {"missing glue class",
         [](auto& t) { t.java.playerClass = "org.addonapp.glue.Missing"; },
         "java.lang.NoClassDefFoundError: org/addonapp/glue/Missing",
         {},
         "The unknown-error notice could not be shown: FindClass org.addonapp.glue.Missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewScene();
        AddLoader();
        platform.reporter.Clear();
        platform.log.Clear();
        c.breakIt(*this);
        EXPECT_EQ(loader->OpenAddon(), AddonLoad::AddonOpenResult::Failed);
        EXPECT_EQ(JniTest::TakeCalls(), c.calls);
        const auto reports = platform.reporter.Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].type, "Platform::JavaError");
        ExpectHolds(reports[0].message, {c.javaMessage});
        EXPECT_EQ(reports[0].condition, "Platform::JavaError: " + reports[0].message);
        if (c.noticeError.empty()) {
            EXPECT_EQ(platform.log.Errors(), Lines{});
        } else {
            ASSERT_EQ(platform.log.Errors().size(), 1u);
            ExpectHolds(platform.log.Errors()[0], {c.noticeError});
        }
        java.playerClass = "org.addonapp.glue.AppGlue";
        JniTest::FailAt("ContentOpener.OpenContent", std::nullopt);
    }
}

}  // namespace
