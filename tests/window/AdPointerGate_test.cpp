// The window's pointer and back key while the test-mode ads are on screen, through a real SDL
// window (SDL's offscreen video driver, so it runs in the test process), real SDL events, the
// real test-mode SDKs and a loaded scene whose toggles show what reached it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "engine/ui/Toggle.h"
#include "platform/standins/TestModeAdSdks.h"
#include "scene/SceneLoader.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"
#include "system/AllTypes.h"
#include "window/TestAdPainter.h"
#include "window/WindowApp.h"

namespace {

using Platform::TestModeAdScreen;
using FullScreen = TestModeAdScreen::FullScreen;

constexpr double Scale = 0.25;  // window pixels per canvas unit: 1080 x 1920 -> 270 x 480

// A toggle under the close control's box, one in the middle of the canvas, one just above the
// banner's place.
const char* const SceneText = R"({"canvas": [1080, 1920], "objects": [
    {"name": "UnderClose", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
     "sizeDelta": [400, 400]}, "components": [{"type": "Image"}, {"type": "Toggle"}]},
    {"name": "Middle", "rect": {"sizeDelta": [300, 300]}, "components": [{"type": "Image"}, {"type": "Toggle"}]},
    {"name": "Bottom", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
     "sizeDelta": [0, 400]}, "components": [{"type": "Image"}, {"type": "Toggle"}]}]})";

class WindowWithAds : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL's own software renderer, onto a window surface that is no GPU texture either: with no
        // GPU here the accelerated path runs on Mesa's software GL driver, whose threads
        // ThreadSanitizer cannot see, and these tests are about input.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        Platform::TestModeAdOptions options;
        options.loadDelaySeconds = 0;
        options.rewardedSeconds = 30;
        _ads = Platform::MakeTestModeAdSdks(options, _timer);
        _scene = SceneFile::SceneLoader(SceneFile::BuiltInTypes())
                     .LoadText(SceneText, "ads.json", _dir.Str(), nullptr, &_timer);
        Window::WindowSettings settings;
        settings.phoneWidth = 1080;
        settings.phoneHeight = 1920;
        settings.scale = Scale;
        _window = std::make_unique<Window::WindowApp>(settings);
        _window->ShowTestAds(*_ads);
        Step();
    }
    void TearDown() override {
        _window.reset();
        _timer.Stop();  // before the scene and the SDKs go
    }

    void Step() { _window->Step(*_scene, _toasts, TestSupport::kFrame); }
    bool IsOn(const char* path) {
        return _scene->Find(path)->GetComponent<Engine::Toggle>()->IsOn();
    }
    TestModeAdScreen Admob() const { return _ads->admob.Screen(); }

    // The SDKs are called on their UI thread, as the app's adapters call them.
    void OnUiThread(const std::function<void()>& call) { _ads->uiThread.Run(call); }
    // Waits for the timer's thread to finish a load (no delay is set: it is due at once).
    template <class Ad>
    void Loaded(const std::shared_ptr<Ad>& ad) {
        OnUiThread([&] { ad->LoadAd({}); });
        while (!ad->IsLoaded()) std::this_thread::yield();
    }
    void ShowFullScreen(FullScreen kind) {
        if (kind == FullScreen::Interstitial) {
            _interstitial = _ads->admob.CreateInterstitialAd("test-interstitial");
            Loaded(_interstitial);
            OnUiThread([&] { _interstitial->Show(); });
        } else {
            _rewarded = _ads->admob.CreateRewardedAd("test-rewarded");
            Loaded(_rewarded);
            OnUiThread([&] { _rewarded->Show(); });
        }
        ASSERT_EQ(Admob().fullScreen, kind);
    }
    void ShowBanner() {
        _banner = _ads->admob.CreateBannerView("test-banner", Platform::kAdmobStandardBanner,
                                               Platform::AdmobAdPosition::Bottom);
        OnUiThread([&] { _banner->LoadAd({}); });
        while (!Admob().bannerVisible) std::this_thread::yield();
    }

    // Mouse events at canvas points, as SDL delivers them in window pixels.
    static void Mouse(Uint32 type, Engine::Vector2 canvas) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<Sint32>(canvas.x * Scale);
        e.button.y = static_cast<Sint32>((1920 - canvas.y) * Scale);
        SDL_PushEvent(&e);
    }
    void Click(Engine::Vector2 canvas) {
        Mouse(SDL_MOUSEBUTTONDOWN, canvas);
        Mouse(SDL_MOUSEBUTTONUP, canvas);
        Step();
    }
    static Engine::Vector2 CloseCentre() {
        return Window::TestAdPainter::CloseBox({1080, 1920}).Center();
    }

    TestSupport::TempDir _dir;
    Engine::MainThreadExecutor _executor;
    Engine::DelayTimer _timer{_executor};
    std::unique_ptr<Platform::TestModeAdSdks> _ads;
    std::unique_ptr<Engine::Scene> _scene;
    std::unique_ptr<Window::WindowApp> _window;
    Window::Toasts _toasts;
    std::shared_ptr<Platform::IAdmobInterstitialAd> _interstitial;
    std::shared_ptr<Platform::IAdmobRewardedAd> _rewarded;
    std::shared_ptr<Platform::IAdmobBannerView> _banner;
};

TEST_F(WindowWithAds, WithoutAdsTheSceneTakesThePointer) {
    Click(CloseCentre());
    EXPECT_TRUE(IsOn("UnderClose"));
    Click({540, 960});
    EXPECT_TRUE(IsOn("Middle"));
}

TEST_F(WindowWithAds, TheCloseBoxClosesAnInterstitialAndTheClickStaysOffTheScene) {
    ShowFullScreen(FullScreen::Interstitial);
    Click(CloseCentre());
    EXPECT_EQ(Admob().fullScreen, FullScreen::None);
    EXPECT_FALSE(IsOn("UnderClose"));
    // With the ad gone the same point reaches the scene again.
    Click(CloseCentre());
    EXPECT_TRUE(IsOn("UnderClose"));
}

TEST_F(WindowWithAds, TheCloseBoxClosesARewardedVideoDuringItsCountdown) {
    ShowFullScreen(FullScreen::Rewarded);
    EXPECT_GT(Admob().rewardSecondsLeft, 0);
    Click(CloseCentre());
    EXPECT_EQ(Admob().fullScreen, FullScreen::None);
    EXPECT_FALSE(IsOn("UnderClose"));
}

TEST_F(WindowWithAds, UnderAFullScreenAdTheSceneGetsNoPressNorBackKey) {
    ShowFullScreen(FullScreen::Interstitial);
    Mouse(SDL_MOUSEBUTTONDOWN, {540, 960});
    Step();
    EXPECT_FALSE(_scene->GetInput().PrimaryPointerDownThisFrame());
    Mouse(SDL_MOUSEBUTTONUP, {540, 960});
    Step();
    EXPECT_FALSE(IsOn("Middle"));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    Step();
    EXPECT_FALSE(_scene->GetInput().BackKeyDownThisFrame());
    EXPECT_EQ(Admob().fullScreen, FullScreen::Interstitial);
}

TEST_F(WindowWithAds, APressThatLeavesTheCloseBoxBeforeItsReleaseDoesNotClose) {
    ShowFullScreen(FullScreen::Interstitial);
    Mouse(SDL_MOUSEBUTTONDOWN, CloseCentre());
    Mouse(SDL_MOUSEBUTTONUP, {540, 960});
    Step();
    EXPECT_EQ(Admob().fullScreen, FullScreen::Interstitial);
    EXPECT_FALSE(IsOn("Middle"));
}

TEST_F(WindowWithAds, APressTheSceneHadWhenAnAdCameUpDoesNotClick) {
    Mouse(SDL_MOUSEBUTTONDOWN, {540, 960});
    Step();
    ShowFullScreen(FullScreen::Interstitial);
    Step();
    _ads->CloseFullScreenAds();
    Mouse(SDL_MOUSEBUTTONUP, {540, 960});
    Step();
    EXPECT_FALSE(IsOn("Middle"));
    Click({540, 960});
    EXPECT_TRUE(IsOn("Middle")) << "the next press works as usual";
}

TEST_F(WindowWithAds, TheBannerTakesPressesOnItOnly) {
    ShowBanner();
    const Engine::Rect banner = Window::TestAdPainter::BannerRect(Admob(), {1080, 1920});
    Click(banner.Center());
    EXPECT_FALSE(IsOn("Bottom"));
    Click({banner.Center().x, banner.y + banner.height + 20});
    EXPECT_TRUE(IsOn("Bottom"));
}

TEST(WindowAudio, TheWindowLeavesSdlAudioRunning) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    {
        Window::WindowSettings settings;
        settings.scale = 0.1;
        Window::WindowApp window(settings);
    }
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "closing the window closed the sound";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
