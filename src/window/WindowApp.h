#pragma once
// The window mode: an SDL2 window shaped like the phone, the scene drawn into it every frame by
// the SceneRenderer, the mouse or a touch as the primary pointer (canvas units, y up), Escape (and
// Android's back key) as the back key, native notices as toasts, and the test-mode ads drawn over
// the scene with their close control working (see AdPointerGate for where the pointer goes while
// they show; the back key does not reach the scene under a full-screen ad either).
//
// Run's frame loop is the one place that reads the wall clock: each frame's time is the time since
// the last one, at most 0.1 s (a window dragged or stopped in a debugger does not jump the scene).
// Frames are due about 60 times a second; between them the loop sleeps in SDL_WaitEventTimeout
// (events that come meanwhile are taken at once and reach the scene in the next frame). When a
// frame drew nothing and nothing moves (Scene::NextDue, no full-screen ad), the loop sleeps until
// the next of: an event, the scene's next due time, a toast's end, the end of quitAfter, or a
// wake from another thread (the scene's executor gets a wake hook that pushes an event: posts,
// the timer's actions, toasts shown). The time slept goes to the scene as idle time
// (Time::PassIdle), so timed waits come due on time while the next frame's time stays short.
// Step runs one frame of a given time, for tests.
//
// A frame draws only what changed on screen (SceneRenderer::DrawChanges) into a canvas that the
// window keeps (in the window's pixel format where Cairo has it, so that the copy is a plain one),
// copies only those rectangles into the window's surface and hands only them to the display, and
// presents nothing when nothing changed (all of it when the window was uncovered or resized): an
// idle scene costs its logic frame and the comparison, and no drawing. The canvas is made, and the
// memory of it and of the window's pixels mapped, when the window opens, not in the first frame.
//
// The window opens SDL's video subsystem only and closes only that: the sound that the platform
// plays through SDL audio goes on whatever the window does.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/Scene.h"
#include "window/AdPointerGate.h"
#include "window/SceneRenderer.h"
#include "window/Toasts.h"

namespace Platform {
struct TestModeAdSdks;
}

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace Window {

// There is no display to open a window on (no DISPLAY / WAYLAND_DISPLAY, or SDL cannot reach it).
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    int phoneWidth = 1080;
    int phoneHeight = 1920;
    double scale = 0;  // window pixels per phone pixel; 0: fit 85 % of the display's height
    std::string title = "addon-app";
    double quitAfter = 0;                // seconds; 0: run until the window is closed
    std::string capture;                 // PNG file that receives the last frame shown, when set
    std::function<void()> onFirstFrame;  // runs once the first frame is on screen
    // Asked once a frame; true closes the window as its close button does (a stop signal). The
    // sleeping loop does not ask: what makes it true wakes the loop (WakeHook).
    std::function<bool()> closeRequested;
};

class WindowApp {
public:
    // Opens the window; throws NoDisplayError without a display, std::runtime_error otherwise.
    explicit WindowApp(WindowSettings settings);
    // The SDL hints the window opens with; set by the constructor too. A start that does other
    // SDL work (loading sounds) on another thread while the window opens sets them first, so that
    // no hint changes while that thread reads them.
    static void SetHints();
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // Runs frames until the window is closed (or quitAfter has passed). onFrame runs after each
    // frame with the scene's unscaled time. Returns the number of frames drawn.
    long Run(Engine::Scene& scene, Toasts& toasts, const std::function<void(double)>& onFrame);
    // The same with what is shown asked for before each frame, so that it may change between
    // frames (the live preview's reloaded scene).
    struct Content {
        Engine::Scene& scene;
        Toasts& toasts;
    };
    long Run(const std::function<Content()>& content, const std::function<void(double)>& onFrame);
    // One frame: the window's events, the scene's frame of frameTime seconds, then drawing.
    // False once the window has been asked to close.
    bool Step(Engine::Scene& scene, Toasts& toasts, float frameTime,
              const std::function<void(double)>& onFrame = {});

    // Wakes Run's loop from its sleep, from any thread (also after the window went: then it does
    // nothing).
    std::function<void()> WakeHook() const;

    // How many frames drew and presented something.
    long FramesPresented() const { return _framesPresented; }

    // The test-mode ad SDKs whose screens are drawn and whose close control the pointer works;
    // they must outlive the window's frames.
    void ShowTestAds(Platform::TestModeAdSdks& ads) { _ads = &ads; }

private:
    bool HandleEvent(const SDL_Event& event, Engine::Scene& scene);
    void PointerDown(Engine::Scene& scene, double x, double y);
    void PointerMove(Engine::Scene& scene, double x, double y);
    void PointerUp(Engine::Scene& scene, double x, double y);
    Engine::Vector2 ToCanvas(const Engine::Scene& scene, double x, double y) const;
    AdPointerGate::Screens AdScreens() const;
    void Present(const Engine::Scene& scene, Toasts& toasts, bool capture);
    void EnsureCanvas(int width, int height, std::uint32_t windowFormat);
    // Makes the canvas for the window's surface and has the memory of both mapped.
    void PrepareCanvas(SDL_Surface* window);
    void Capture() const;

    WindowSettings _settings;
    SDL_Window* _window = nullptr;
    SDL_Surface* _windowSurface = nullptr;  // the window's pixels, as SDL last gave them
    cairo_surface_t* _canvas = nullptr;     // the last frame drawn, as the window shows it
    SDL_Surface* _shown = nullptr;          // the canvas's pixels, for copying into the window
    int _canvasWidth = 0;
    int _canvasHeight = 0;
    bool _canvasRgb = false;    // RGB24 (the window's format), not ARGB32
    bool _presentAgain = true;  // the window lost what it showed (uncovered, resized)
    long _framesPresented = 0;
    SceneRenderer _sceneRenderer;
    bool _pointerHeld = false;
    bool _shownFirstFrame = false;
    unsigned _wakeEvent = 0;  // the SDL event type that wakes a sleeping loop
    Platform::TestModeAdSdks* _ads = nullptr;
    AdPointerGate _gate;
};

}  // namespace Window
