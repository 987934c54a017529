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
    std::function<void(Platform::IJavaBridge&)> breakIt;
    std::function<void(Platform::IJavaBridge&)> mendIt;
    std::vector<std::string> messageParts;
};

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

TEST_F(PluginsOverJni, NoticePluginIsMadeOnceWithTheActivityAndShowsEachText) {
    NativeMessageBoxShowerWrapper::Show("Sem conexão");
    NativeMessageBoxShowerWrapper::Show("Second");
    JniTest::SetActivity("other");  // the plugin object is kept, with the activity it was made with
    NativeMessageBoxShowerWrapper::Show("Third");
    EXPECT_EQ(JniTest::TakeCalls(), (Calls{"new MessageBox(TestActivity main)",
                                           "MessageBox.Show(Sem conexão) for TestActivity main",
                                           "MessageBox.Show(Second) for TestActivity main",
                                           "MessageBox.Show(Third) for TestActivity main"}));
    EXPECT_EQ(platform.log.Infos(), (Lines{"Sem conexão", "Second", "Third"}));
}

TEST_F(PluginsOverJni, NoticePluginThatCannotBeMadeFailsEveryLaterShowWithThatError) {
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
        const std::string first = WhatShowFails("a");
        ExpectHolds(first, c.messageParts);
        c.mendIt(java);  // too late: the first failure is kept
        EXPECT_EQ(WhatShowFails("b"), first);
        EXPECT_EQ(WhatShowFails("c"), first);
        EXPECT_EQ(JniTest::TakeCalls(), Calls{});
        EXPECT_EQ(platform.log.Infos(), Lines{});
    }
}

TEST_F(PluginsOverJni, NoticeThatThrowsIsNotLoggedAndTheNextOneUsesTheSameObject) {
    JniTest::FailAt("MessageBox.Show", "busy");
    ExpectHolds(WhatShowFails("lost"),
                {"com.orlaquin.unity.MessageBox.Show", "IllegalStateException: busy"});
    JniTest::FailAt("MessageBox.Show", std::nullopt);
    NativeMessageBoxShowerWrapper::Show("shown");
    EXPECT_EQ(JniTest::TakeCalls(), (Calls{"new MessageBox(TestActivity main)",
                                           "MessageBox.Show(shown) for TestActivity main"}));
    EXPECT_EQ(platform.log.Infos(), Lines{"shown"});
}

TEST_F(PluginsOverJni, ContentOpenerGetsTheKeptActivityAndEachPath) {
    AndroidContentOpenerWrapper::OpenContent("/data/files/pack.mcaddon");
    JniTest::SetActivity("other");
    AndroidContentOpenerWrapper::OpenContent("/data/files/Ünïcode pack.mcaddon");
    EXPECT_EQ(
        JniTest::TakeCalls(),
        (Calls{"ContentOpener.OpenContent(TestActivity main, /data/files/pack.mcaddon)",
               "ContentOpener.OpenContent(TestActivity main, /data/files/Ünïcode pack.mcaddon)"}));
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

TEST_F(OpenAddonOverJni, PluginFailureShowsTheUnknownErrorNoticeAndIsReportedOnce) {
    const struct {
        const char* name;
        std::function<void(OpenAddonOverJni&)> breakIt;
        std::string javaMessage;
    } cases[] = {
        {"plugin throws",
         [](auto&) { JniTest::FailAt("ContentOpener.OpenContent", "no app opens it"); },
         "java.lang.IllegalStateException: no app opens it"},
        // The notice plugin is already made, so only the opener's lookup of the glue class fails.
        {"missing class",
         [](auto& t) {
             NativeMessageBoxShowerWrapper::Show("warm-up");
             JniTest::TakeCalls();
             t.java.playerClass = "org.addonapp.glue.Missing";
         },
         "java.lang.NoClassDefFoundError: org/addonapp/glue/Missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewScene();
        AddLoader();
        platform.reporter.Clear();
        c.breakIt(*this);
        EXPECT_EQ(loader->OpenAddon(), AddonLoad::AddonOpenResult::Failed);
        const Calls calls = JniTest::TakeCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), "MessageBox.Show(unknown/en) for TestActivity main");
        EXPECT_EQ(
            std::count_if(calls.begin(), calls.end(),
                          [](const std::string& s) { return s.starts_with("ContentOpener"); }),
            0);
        const auto reports = platform.reporter.Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].type, "Platform::JavaError");
        ExpectHolds(reports[0].message, {c.javaMessage});
        EXPECT_EQ(reports[0].condition, "Platform::JavaError: " + reports[0].message);
        java.playerClass = "org.addonapp.glue.AppGlue";
        JniTest::FailAt("ContentOpener.OpenContent", std::nullopt);
    }
}

}  // namespace
