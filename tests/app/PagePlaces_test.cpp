// Where the live preview brings a scene loaded anew: each start is the app's own (its platform on
// a real data directory, the example scene as the loader loads it), one after the other on the
// same directory as the preview makes them; the author's steps are taps and frames.
#include "app/PagePlaces.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/AppRun.h"
#include "app/AppScene.h"
#include "engine/ui/Toggle.h"
#include "support/Files.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"
#include "ui/pages/UIPagesController.h"
#include "ui/pages/UISimplePage.h"

using App::PagePlaces;
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// One start of the app, as the live preview makes each one.
struct Start {
    explicit Start(const App::Options& options) : run(options), drive(run.Scene()) {
        drive.Frames(1);  // created and started, as the preview's first frame leaves it
    }

    Names Stack() const {
        Names names;
        for (const auto* page : drive.Get<UI::UIStates::UIPagesController>("Pages").pageStack)
            names.push_back(page->Object().Name());
        return names;
    }
    bool Shown(const std::string& path) const { return drive.At(path).ActiveSelf(); }

    App::AppRun run;
    TestSupport::SceneDriver drive;
};

App::Options OptionsFor(const fs::path& sceneDir, const fs::path& dataDir) {
    App::Options options;
    options.sceneDir = sceneDir.string();
    options.dataDir = dataDir.string();
    options.headless = true;
    options.adFillRate = 0;  // no ads: the loading screen waits out its time and leaves
    return options;
}

}  // namespace

TEST(PagePlaces, AReloadComesBackToThePagesTheAuthorWasOnWithTheStoredConsent) {
    TestSupport::TempDir dir;
    const App::Options options = OptionsFor(ADDON_SOURCE_DIR "/examples/demo", dir.Path() / "data");
    const std::string consent = "Canvas/SafeArea/ConsentPage";
    PagePlaces places;
    {
        Start first(options);
        first.drive.Advance(1);
        ASSERT_EQ(first.Stack(), (Names{"AddonPage", "LoadingScreen", "ConsentPage"}));
        first.drive.Tap(consent + "/AdmobToggle");
        first.drive.Tap(consent + "/ContinueButton");
        first.drive.Advance(9);
        ASSERT_EQ(first.Stack(), (Names{"AddonPage"}));
        // "Privacy choices" of the side menu brings the consent page back.
        first.drive.Get<UI::UIStates::UISimplePage>(consent).Show();
        first.drive.Advance(1);
        ASSERT_EQ(first.Stack(), (Names{"AddonPage", "ConsentPage"}));
        places = PagePlaces::Of(first.run.Scene());
    }
    Start again(options);
    // The consent is stored: the start drops the consent page and opens on the loading screen.
    ASSERT_EQ(again.Stack(), (Names{"AddonPage", "LoadingScreen"}));
    const PagePlaces::Restored restored = places.RestoreInto(again.run.Scene());
    EXPECT_EQ(again.Stack(), (Names{"AddonPage", "ConsentPage"}));
    EXPECT_EQ(restored.topPages, (Names{consent}));
    EXPECT_TRUE(restored.gone.empty());
    // At once: the consent page stands in place, the loading screen and the page under are gone.
    EXPECT_TRUE(again.Shown(consent));
    EXPECT_FALSE(again.Shown("Canvas/SafeArea/LoadingScreen"));
    EXPECT_FALSE(again.Shown("Canvas/SafeArea/AddonPage"));
    EXPECT_TRUE(again.drive.Get<UI::UIStates::UISimplePage>(consent).CanPlayAnimation());
    EXPECT_TRUE(again.drive.Get<Engine::Toggle>(consent + "/AdmobToggle").IsOn())
        << "the consent page shows the stored choice";
    // The loading screen's wait was left with it: no pop comes later.
    again.drive.Advance(9);
    EXPECT_EQ(again.Stack(), (Names{"AddonPage", "ConsentPage"}));
    EXPECT_TRUE(again.Shown(consent));
}

TEST(PagePlaces, APageTheEditRemovedIsLeftOutAndNamed) {
    TestSupport::TempDir dir;
    const fs::path app = dir.Path() / "app";
    fs::copy(ADDON_SOURCE_DIR "/examples/minimal", app, fs::copy_options::recursive);
    const App::Options options = OptionsFor(app, dir.Path() / "data");
    PagePlaces places;
    {
        Start first(options);
        first.drive.Advance(1);
        ASSERT_EQ(first.Stack(), (Names{"AddonPage", "ConsentPage"}));
        first.drive.Tap("Canvas/ConsentPage/ContinueButton");  // stores nothing in this scene
        first.drive.Advance(1);
        ASSERT_EQ(first.Stack(), (Names{"AddonPage"}));
        places = PagePlaces::Of(first.run.Scene());
    }
    {
        Start again(options);
        ASSERT_EQ(again.Stack(), (Names{"AddonPage", "ConsentPage"}));
        const PagePlaces::Restored restored = places.RestoreInto(again.run.Scene());
        EXPECT_EQ(again.Stack(), (Names{"AddonPage"})) << "back on the page, past the consent page";
        EXPECT_EQ(restored.topPages, (Names{"Canvas/AddonPage"}));
        EXPECT_TRUE(again.Shown("Canvas/AddonPage"));
        EXPECT_FALSE(again.Shown("Canvas/ConsentPage"));
    }
    // The author renames the page they were on: the scene opens as it starts.
    std::string scene = TestSupport::ReadFile((app / "scene.json").string());
    for (std::size_t at; (at = scene.find("AddonPage")) != std::string::npos;)
        scene.replace(at, 9, "ProductPage");
    TestSupport::WriteFile((app / "scene.json").string(), scene);
    Start renamed(options);
    const PagePlaces::Restored restored = places.RestoreInto(renamed.run.Scene());
    EXPECT_EQ(renamed.Stack(), (Names{"ProductPage", "ConsentPage"}));
    EXPECT_TRUE(restored.topPages.empty());
    EXPECT_EQ(restored.gone, (Names{"Canvas/AddonPage"}));
    EXPECT_TRUE(renamed.Shown("Canvas/ConsentPage"));
}
