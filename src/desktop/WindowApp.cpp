/*
 * Shows a scene in an SDL window and feeds it mouse, touch and back-key input. Run repeats Step,
 * which handles waiting events, advances the scene and then presents it, so input takes effect in
 * the frame that follows it. Pointer events pass through _gate, which decides from the test ads on
 * screen whether the scene gets them. Present has SceneRenderer draw straight into a streaming
 * texture that is then copied to the window.
 */
#include "desktop/WindowApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "desktop/TestAdPainter.h"
#include "platform/desktop/TestModeAdSdks.h"

namespace Desktop {

namespace {

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

}  // namespace

// Throws NoDisplayError when there is no display, video cannot start or no window opens, and a
// plain runtime_error when the window has no renderer.
WindowApp::WindowApp(WindowSettings settings) : _settings(std::move(settings)) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // An empty variable counts as unset. Naming a video driver is enough to go on without either
    // display variable.
    if ((!x11 || !*x11) && (!wayland || !*wayland) && (!driver || !*driver)) {
        throw NoDisplayError("no display (DISPLAY and WAYLAND_DISPLAY are not set)");
    }
    // Touches arrive as finger events; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw NoDisplayError(SdlError("cannot open the display"));

    double scale = _settings.scale;
    if (scale <= 0) {
        SDL_DisplayMode mode{};
        // Without a set scale the window takes 85% of the desktop's height, but never more than
        // the phone's own size: a phone 1920 high on a desktop 1080 high gives 0.85 * 1080 / 1920,
        // about 0.48. If the desktop's size is unknown, 0.4 is used.
        scale = SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0 ? 0.85 * mode.h / _settings.phoneHeight : 0.4;
        scale = std::min(scale, 1.0);
    }
    const int w = std::max(1, static_cast<int>(std::lround(_settings.phoneWidth * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(_settings.phoneHeight * scale)));
    _window = SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplayError(SdlError("cannot open a window"));
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC);
    // The fallback draws without vsync; Run's delay then sets the pace.
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(SdlError("cannot draw into the window"));
    }
}

WindowApp::~WindowApp() {
    // The texture belongs to the renderer and the renderer to the window, so they go in that
    // order. The texture is null if no frame was ever presented.
    if (_texture) SDL_DestroyTexture(_texture);
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Engine::Vector2 WindowApp::ToCanvas(const Engine::Scene& scene, double x, double y) const {
    // Window coordinates to drawn pixels (they differ on high-density displays), then to canvas.
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetRendererOutputSize(_renderer, &pw, &ph);
    if (ww > 0 && wh > 0) {
        // In a window 400 wide with 800 drawn pixels, x = 100 becomes pixel 200. CanvasFrame then
        // undoes the same scaling and centring that SceneRenderer draws with, so a press lands on
        // what is seen there.
        x *= static_cast<double>(pw) / ww;
        y *= static_cast<double>(ph) / wh;
    }
    return CanvasFrame(scene.CanvasSize(), pw, ph).ToCanvas(x, y);
}

// Empty when no ad SDKs were given, so the gate and the painter need no null check.
AdPointerGate::Screens WindowApp::AdScreens() const {
    if (!_ads) return {};
    return {_ads->admob.Screen(), _ads->unityAds.Screen()};
}

void WindowApp::PointerDown(Engine::Scene& scene, double x, double y) {
    // Set even when the gate keeps the press from the scene, because PointerUp must still tell the
    // gate of the release.
    _pointerHeld = true;
    const Engine::Vector2 point = ToCanvas(scene, x, y);
    if (_gate.Down(point, AdScreens(), scene.CanvasSize())) scene.GetInput().PointerDown(point);
}

void WindowApp::PointerMove(Engine::Scene& scene, double x, double y) {
    // Moves without a press, such as a hovering mouse, are dropped before the gate sees them.
    if (_pointerHeld && _gate.Move()) scene.GetInput().PointerMove(ToCanvas(scene, x, y));
}

void WindowApp::PointerUp(Engine::Scene& scene, double x, double y) {
    // A release without a press is ignored, for example when the button went down outside the
    // window.
    if (!_pointerHeld) return;
    _pointerHeld = false;
    const Engine::Vector2 point = ToCanvas(scene, x, y);
    // The gate answers two separate questions: whether the scene gets the release, and whether it
    // closes the full-screen ad.
    const AdPointerGate::Release release = _gate.Up(point, scene.CanvasSize());
    if (release.toScene) scene.GetInput().PointerUp(point);
    if (release.closeAd && _ads) _ads->CloseFullScreenAds();
}

// Returns false for a request to quit and true for everything else, known or not.
bool WindowApp::HandleEvent(const SDL_Event& e, Engine::Scene& scene) {
    int pw = 0, ph = 0;
    // This is the window's size and not the drawn pixels, because ToCanvas expects window
    // coordinates: a finger at 0.5 in a window 400 wide is x = 200.
    SDL_GetWindowSize(_window, &pw, &ph);
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN:
            // Key repeats are skipped so that holding the key goes back once. While an ad fills
            // the screen, the key does nothing to the scene.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) &&
                !TestAdPainter::ShowsFullScreen(AdScreens())) {
                scene.GetInput().PressBack();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !_pointerHeld) PointerDown(scene, e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION: PointerMove(scene, e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) PointerUp(scene, e.button.x, e.button.y);
            break;
        // The first finger is the primary pointer; finger positions are 0..1 of the window.
        case SDL_FINGERDOWN:
            if (!_pointerHeld) PointerDown(scene, e.tfinger.x * pw, e.tfinger.y * ph);
            break;
        case SDL_FINGERMOTION: PointerMove(scene, e.tfinger.x * pw, e.tfinger.y * ph); break;
        case SDL_FINGERUP: PointerUp(scene, e.tfinger.x * pw, e.tfinger.y * ph); break;
        default: break;
    }
    return true;
}

void WindowApp::Present(const Engine::Scene& scene, Toasts& toasts, bool capture) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    // With no area to draw, for example in a minimised window, the frame is skipped, and the
    // first-frame callback waits for a real one.
    if (w <= 0 || h <= 0) return;
    // The texture must match the output pixel for pixel, so a resize replaces it.
    if (!_texture || w != _textureWidth || h != _textureHeight) {
        if (_texture) SDL_DestroyTexture(_texture);
        // Cairo's ARGB32 is SDL's ARGB8888 in native byte order.
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!_texture) throw std::runtime_error(SdlError("cannot make the window's texture"));
        _textureWidth = w;
        _textureHeight = h;
    }
    void* pixels = nullptr;
    int pitch = 0;
    // A locked texture is write-only and its old content undefined; this works because
    // SceneRenderer first paints the whole target black.
    if (SDL_LockTexture(_texture, nullptr, &pixels, &pitch) != 0) throw std::runtime_error(SdlError("cannot draw"));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, w, h, pitch);
    cairo_t* cr = cairo_create(surface);
    _sceneRenderer.Draw(scene, cr, w, h, Overlays{toasts.Visible(scene.GetTime().UnscaledNow()), AdScreens()});
    cairo_destroy(cr);
    // Cairo must be finished with the memory before the unlock, after which the pointer is no
    // longer valid.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    SDL_UnlockTexture(_texture);
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    // Read back before presenting: after it the back buffer's content is undefined.
    if (capture) Capture();
    SDL_RenderPresent(_renderer);
    // The callback runs once, after the first frame has been handed to the display.
    if (!_shownFirstFrame) {
        _shownFirstFrame = true;
        if (_settings.onFirstFrame) _settings.onFirstFrame();
    }
}

void WindowApp::Capture() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo requires a flush before its pixels are written directly and a mark_dirty after, or it
    // may use stale content.
    cairo_surface_flush(surface);
    const int read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface));
    cairo_surface_mark_dirty(surface);
    // A failed read is turned into a Cairo status, so both failures free the surface and throw at
    // the same place.
    const cairo_status_t status = read == 0 ? cairo_surface_write_to_png(surface, _settings.capture.c_str())
                                            : CAIRO_STATUS_READ_ERROR;
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot capture the window to '" + _settings.capture + "'");
}

// Runs one frame and returns false if any event asked to quit; that frame is still simulated and
// drawn.
bool WindowApp::Step(Engine::Scene& scene, Toasts& toasts, float frameTime,
                     const std::function<void(double)>& onFrame) {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) running = HandleEvent(event, scene) && running;
    // When an ad takes over a press the scene already has, the scene gets a release at Away, so it
    // is not left with a pointer held down. Checked after the events, so it sees this frame's
    // presses.
    if (_gate.CancelSceneFor(AdScreens())) scene.GetInput().PointerUp(AdPointerGate::Away);
    scene.Frame(frameTime);
    // Called after the scene's time has moved on and before drawing, so changes made here show in
    // the same frame.
    if (onFrame) onFrame(scene.GetTime().UnscaledNow());
    Present(scene, toasts, false);
    return running;
}

long WindowApp::Run(Engine::Scene& scene, Toasts& toasts, const std::function<void(double)>& onFrame) {
    return Run([&] { return Content{scene, toasts}; }, onFrame);
}

// Asks for the content anew before each frame, so the caller may switch to another scene while the
// loop runs. Returns the number of frames stepped.
long WindowApp::Run(const std::function<Content()>& content, const std::function<void(double)>& onFrame) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const auto started = last;
    long frames = 0;
    bool running = true;
    while (running) {
        const auto now = Clock::now();
        // A long stall, say 3 seconds while the window is dragged, reaches the scene as 0.1, so
        // nothing jumps far ahead.
        const double delta = std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, 0.1);
        last = now;
        const Content shown = content();
        running = Step(shown.scene, shown.toasts, static_cast<float>(delta), onFrame);
        ++frames;
        // Measured in real time and not in the clamped deltas; checked after the step, so at least
        // one frame runs.
        if (_settings.quitAfter > 0 && std::chrono::duration<double>(now - started).count() >= _settings.quitAfter) {
            running = false;
        }
        // Without vsync (the software renderer) the loop would spin; about 60 frames a second is plenty.
        const auto next = now + std::chrono::milliseconds(16);
        // Counted from the start of this frame: if it took 10 ms, about 6 are waited, and a slower
        // one waits not at all.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        if (left > 0) SDL_Delay(static_cast<Uint32>(left));
    }
    if (!_settings.capture.empty()) {
        // Draws the final state once more without advancing the scene, since the pixels can be
        // read only before they are presented.
        const Content shown = content();
        Present(shown.scene, shown.toasts, true);
    }
    return frames;
}

}  // namespace Desktop
