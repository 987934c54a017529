// The window app as a user starts it: once on a virtual X display of the test's own, where it
// opens and draws the demo page, and once without any display, where it says which modes need none;
// and the window in this process, on SDL's offscreen display.
#include "window/WindowApp.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/Routine.h"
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

namespace {

std::unique_ptr<Engine::Scene> StillScene(const TestSupport::TempDir& dir) {
    return SceneFile::SceneLoader(SceneFile::BuiltInTypes())
        .LoadText(R"({"canvas": [200, 200], "objects": [
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "color": "#1b2430"}]}]})",
                  "test.json", dir.Str(), nullptr);
}

Window::WindowSettings SmallWindow() {
    Window::WindowSettings settings;
    settings.phoneWidth = 200;
    settings.phoneHeight = 200;
    settings.scale = 0.5;
    return settings;
}

Engine::Routine SetAfter(double seconds, std::atomic<bool>* flag) {
    co_await Engine::WaitForSecondsRealtime(seconds);
    *flag = true;
}

}  // namespace

// A still scene costs no frames: the first draws it, the next finds nothing changed, and the loop
// sleeps through the rest of the second until the frame that ends the run.
TEST(WindowApp, AStillSceneStepsNoFrameForASecondOfWaiting) {
    ASSERT_EQ(setenv("SDL_VIDEODRIVER", "offscreen", 1), 0);
    TestSupport::TempDir dir;
    auto scene = StillScene(dir);
    Window::WindowSettings settings = SmallWindow();
    settings.quitAfter = 1;
    Window::Toasts toasts;
    long frames = 0;
    {
        Window::WindowApp window(settings);
        window.Run(*scene, toasts, [&](double) { ++frames; });
    }
    EXPECT_LE(frames, 3) << "frames were stepped while nothing moved";
    unsetenv("SDL_VIDEODRIVER");
}

// Whatever may change the scene while the loop sleeps wakes it: a post from another thread, the
// timer's actions of both kinds, a routine's timed wait. Each case's change ends the run; a
// watchdog ends it otherwise, after 20 s.
TEST(WindowApp, ASleepingLoopWakesForPostsTimerActionsAndTimedWaits) {
    ASSERT_EQ(setenv("SDL_VIDEODRIVER", "offscreen", 1), 0);
    TestSupport::TempDir dir;
    struct Case {
        const char* what;
        std::function<void(Engine::Scene&, std::atomic<bool>&)> start;
    };
    for (const Case& c : std::vector<Case>{
             {"a post from another thread",
              [](Engine::Scene&scene, std::atomic<bool>&done) {
                  std::thread([&scene, &done] {
                      std::this_thread::sleep_for(std::chrono::milliseconds(300));
                      scene.Executor().Post([&done] { done = true; });
                  }).detach();
              }},
             {"the timer's post",
              [](Engine::Scene&scene, std::atomic<bool>&done) {
                  scene.Timer().PostAfter(Engine::DelayTimer::Clock::Wall,
                                          std::chrono::milliseconds(300), [&done] { done = true; });
              }},
             {"the timer's action on its own thread",
              [](Engine::Scene&scene, std::atomic<bool>&done) {
                  scene.Timer().RunAfter(Engine::DelayTimer::Clock::Wall,
                                         std::chrono::milliseconds(300), [&done] { done = true; });
              }},
             {"a routine's timed wait",
              [](Engine::Scene&scene, std::atomic<bool>&done) {
                  scene.Routines().Start(SetAfter(0.3, &done), nullptr);
              }},
         }) {
        auto scene = StillScene(dir);
        std::atomic<bool> done{false};
        // The run ends by a quit event that the first frame after the change pushes (a stop asked
        // for through closeRequested would be looked at once a second anyway).
        Window::WindowSettings settings = SmallWindow();
        Window::Toasts toasts;
        std::atomic<bool> ended{false}, watchdogFired{false};
        {
            Window::WindowApp window(settings);
            std::thread watchdog([&] {
                for (int i = 0; i < 200 && !ended; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (!ended) {
                    watchdogFired = true;
                    SDL_Event quit{};
                    quit.type = SDL_QUIT;
                    SDL_PushEvent(&quit);
                }
            });
            long frames = 0;
            bool quitting = false;
            window.Run(*scene, toasts, [&](double) {
                if (++frames == 2) c.start(*scene, done);
                if (done && !quitting) {
                    quitting = true;
                    SDL_Event quit{};
                    quit.type = SDL_QUIT;
                    SDL_PushEvent(&quit);
                }
            });
            ended = true;
            watchdog.join();
        }
        EXPECT_TRUE(done) << c.what;
        EXPECT_FALSE(watchdogFired) << c.what << " did not wake the loop";
    }
    unsetenv("SDL_VIDEODRIVER");
}
