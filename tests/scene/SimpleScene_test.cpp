// A small one-page scene file (tests/fixtures/simple-scene) loads with the app's types, and its
// wiring installs the add-on when the install button is tapped.
#include <gtest/gtest.h>

#include "addon_load/AddonLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/Files.h"
#include "support/SceneDriver.h"
#include "support/TestWorld.h"

namespace {

// A small scene of one page (title, logo, install button, bar, open button) kept for these tests.
constexpr const char* DemoDir = ADDON_SOURCE_DIR "/tests/fixtures/simple-scene";

// Each test gets a fresh world and scene. The scene is declared after the world, so it is
// destroyed first, while the platform it was loaded on still exists.
class DemoScene : public ::testing::Test {
protected:
    void SetUp() override { scene = world.LoadDirectory(DemoDir); }
    void Tap(const std::string& path) { TestSupport::SceneDriver(*scene).Tap(path); }

    TestSupport::TestWorld world;
    // Bound to a member of world, so world has to be declared above it.
    TestSupport::TestPlatform& platform = world.platform;
    std::unique_ptr<Engine::Scene> scene;
};

}  // namespace

TEST_F(DemoScene, LoaderCarriesTheSixNoticesInThreeLanguages) {
    auto& loader =
        scene->Find("AddonLoader")->RequireComponent<AddonLoad::AddonLoader>("AddonLoader");
    // The braced list holds pointers, which avoids copying the six lists and requires all six
    // fields to have the same type.
    for (const auto* list :
         {&loader.mineNotInstallMessageBoxLocalizedStrings,
          &loader.noAccsesMessageBoxLocalizedStrings, &loader.diskIsFullMessageBoxLocalizedStrings,
          &loader.connectionErrorMessageBoxLocalizedStrings,
          &loader.fileDeletedOrMovedMessageBoxLocalizedStrings,
          &loader.unknownErrorMessageBoxLocalizedStrings}) {
        // An assertion that ends the test, since the lines below index entries 0 to 2.
        ASSERT_EQ(list->size(), 3u);
        EXPECT_EQ((*list)[0].Language, Language::LanguageId::English);
        EXPECT_EQ((*list)[1].Language, Language::LanguageId::Portuguese);
        EXPECT_EQ((*list)[2].Language, Language::LanguageId::Indonesian);
    }
    EXPECT_EQ(loader.mineNotInstallMessageBoxLocalizedStrings[0].Item,
              "Minecraft is not installed");
    EXPECT_FALSE(loader.isLoadFromServer);
    EXPECT_EQ(loader.ModName(), "demo-addon.mcaddon");
}

TEST_F(DemoScene, TappingInstallStoresTheFileAndShowsTheOpenButton) {
    scene->Frame(1.0f / 60);
    EXPECT_FALSE(scene->Find("Canvas/Page/OpenButton")->ActiveSelf());
    Tap("Canvas/Page/InstallButton");
    // The test plays the server from here on: the request moves only through SetProgress and
    // Succeed. Exactly one request may exist, and Last() is used only after that is certain.
    ASSERT_EQ(platform.fakeHttp.Count(), 1u);
    EXPECT_NE(platform.fakeHttp.Last()->Location().find("demo-addon.mcaddon"), std::string::npos);
    auto* fill = scene->Find("Canvas/Page/ProgressBar/Fill")->GetComponent<Engine::Image>();
    platform.fakeHttp.Last()->SetProgress(0.5f);
    scene->Frame(1.0f / 60);
    // At half progress the install button is locked and the open button still hidden. Both must
    // flip after Succeed, so checking only the end state would miss a button that never changed.
    EXPECT_FALSE(
        scene->Find("Canvas/Page/InstallButton")->GetComponent<Engine::Button>()->interactable);
    EXPECT_FALSE(scene->Find("Canvas/Page/OpenButton")->ActiveSelf());
    platform.fakeHttp.Last()->Succeed("demo bytes");
    // The outcome is looked at after three more frames, not right after Succeed.
    TestSupport::SceneDriver(*scene).Frames(3);
    EXPECT_TRUE(scene->Find("Canvas/Page/OpenButton")->ActiveSelf());
    EXPECT_TRUE(
        scene->Find("Canvas/Page/InstallButton")->GetComponent<Engine::Button>()->interactable);
    // The last progress reported was 0.5, so a full bar shows that finishing fills it without a
    // further progress report.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
    EXPECT_EQ(TestSupport::ReadFile(platform.DataPath("demo-addon.mcaddon")), "demo bytes");
}
