// The window app as a user starts it: once on a virtual X display of the test's own, where it
// opens and draws the demo page, and once without any display, where it says which modes need none;
// and the window in this process, on SDL's offscreen display.
#include "window/WindowApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/ui/Text.h"
#include "scene/SceneLoader.h"
#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/PngFiles.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"
#include "system/AllTypes.h"
#include "window/SceneRenderer.h"

namespace {

// A small scene of one page (title, logo, install button, bar, open button) kept for these tests.
constexpr const char* DemoDir = ADDON_SOURCE_DIR "/tests/fixtures/simple-scene";

}  // namespace

TEST(WindowApp, OpensAndDrawsUnderAVirtualDisplay) {
    TestSupport::TempDir dir;
    const std::string capture = (dir.Path() / "window.png").string();
    const TestSupport::VirtualDisplay display(dir.Path() / "display");
    const TestSupport::AppProcess::Exit run =
        TestSupport::AppProcess(
            {DemoDir, "--phone", "1080x1920", "--scale", "0.4", "--quit-after", "1", "--capture",
             capture, "--data-dir", (dir.Path() / "data").string()},
            dir.Path(), {}, display.Environment())
            .Wait();
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Window closed after"), std::string::npos) << run.out;

    // The window has the phone's shape at the scale asked for, and shows the page.
    const TestSupport::PngImage shot(capture);
    EXPECT_EQ(shot.Width(), 432);
    EXPECT_EQ(shot.Height(), 768);
    const unsigned background = shot.Pixel(8, 8) >> 8;
    EXPECT_NEAR(static_cast<int>(background >> 16), 0x1b, 8);
    EXPECT_NEAR(static_cast<int>(background & 0xff), 0x30, 8);
    // The install button: 640 x 160 canvas units, centred 620 units above the bottom (x 0.4).
    const unsigned button = shot.Pixel(432 / 2 - 100, 768 - 248) >> 8;
    EXPECT_NEAR(static_cast<int>((button >> 8) & 0xff), 0xa0, 24) << std::hex << button;
    EXPECT_LT(static_cast<int>(button >> 16), 0x60) << std::hex << button;
}

TEST(WindowApp, WithoutADisplayNamesTheHeadlessAndScreenshotModes) {
    TestSupport::TempDir dir;
    // env(1) takes the display variables away from what the app inherits.
    const TestSupport::AppProcess::Exit run =
        TestSupport::AppProcess(
            "env",
            {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", ADDON_APP_BINARY,
             DemoDir, "--data-dir", (dir.Path() / "data").string()},
            dir.Path())
            .Wait();
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("cannot open the window"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--screenshot"), std::string::npos) << run.err;
}

// The window in this process, on SDL's offscreen display: frames of an idle scene present
// nothing, a change presents it, and what the window holds is what a screenshot draws.
TEST(WindowApp, AnIdleSceneIsNotDrawnAgainAndAChangeIs) {
    ASSERT_EQ(setenv("SDL_VIDEODRIVER", "offscreen", 1), 0);
    TestSupport::TempDir dir;
    auto scene = SceneFile::SceneLoader(SceneFile::BuiltInTypes())
                     .LoadText(R"({"canvas": [400, 400], "objects": [
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "color": "#1b2430"}]},
        {"name": "Label", "rect": {"sizeDelta": [300, 80]},
         "components": [{"type": "Text", "text": "Install the pack", "fontSize": 40}]}]})",
                               "test.json", dir.Str(), nullptr);
    Window::WindowSettings settings;
    settings.phoneWidth = 400;
    settings.phoneHeight = 400;
    settings.scale = 0.5;
    settings.capture = (dir.Path() / "window.png").string();
    Window::Toasts toasts;
    {
        Window::WindowApp window(settings);
        window.Step(*scene, toasts, TestSupport::kFrame);
        EXPECT_EQ(window.FramesPresented(), 1);
        for (int i = 0; i < 20; ++i) window.Step(*scene, toasts, TestSupport::kFrame);
        EXPECT_EQ(window.FramesPresented(), 1) << "idle frames were drawn";
        scene->Find("Label")->GetComponent<Engine::Text>()->text = "Open the pack";
        window.Step(*scene, toasts, TestSupport::kFrame);
        EXPECT_EQ(window.FramesPresented(), 2) << "a changed text was not drawn";
        window.Step(*scene, toasts, TestSupport::kFrame);
        EXPECT_EQ(window.FramesPresented(), 2);
    }
    // Run's last frame goes to the capture file: the same pixels as a screenshot of that frame.
    {
        settings.quitAfter = 0.2;
        Window::WindowApp window(settings);
        window.Run(*scene, toasts, {});
    }
    const std::string shot = (dir.Path() / "shot.png").string();
    Window::SceneRenderer().DrawToPng(*scene, shot, 200, 200);
    EXPECT_TRUE(TestSupport::ReadFile(shot) == TestSupport::ReadFile(settings.capture))
        << "the window shows other pixels than a screenshot";
    unsetenv("SDL_VIDEODRIVER");
}
