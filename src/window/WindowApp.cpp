#include "window/WindowApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/standins/TestModeAdSdks.h"
#include "window/TestAdPainter.h"

namespace Window {

namespace {

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

}  // namespace

void WindowApp::SetHints() {
    // Touches arrive as finger events; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The window's surface in the display's own shared memory: changed rectangles go to the
    // display as they are, with no GL context to set up at start or to redraw the whole window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

WindowApp::WindowApp(WindowSettings settings) : _settings(std::move(settings)) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if ((!x11 || !*x11) && (!wayland || !*wayland) && (!driver || !*driver)) {
        throw NoDisplayError("no display (DISPLAY and WAYLAND_DISPLAY are not set)");
    }
    SetHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw NoDisplayError(SdlError("cannot open the display"));

    double scale = _settings.scale;
    if (scale <= 0) {
        SDL_DisplayMode mode{};
        scale = SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0
                    ? 0.85 * mode.h / _settings.phoneHeight
                    : 0.4;
        scale = std::min(scale, 1.0);
    }
    const int w = std::max(1, static_cast<int>(std::lround(_settings.phoneWidth * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(_settings.phoneHeight * scale)));
    _window =
        SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                         h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplayError(SdlError("cannot open a window"));
    }
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(SdlError("cannot draw into the window"));
    }
    static const Uint32 wakeEvent = SDL_RegisterEvents(1);
    _wakeEvent = wakeEvent;
    PrepareCanvas(surface);
}

void WindowApp::PrepareCanvas(SDL_Surface* window) {
    // The canvas and the window's pixels are fresh memory that the system maps at the first write
    // to each page: some thousands of page faults for a phone-sized window. Taken here, while the
    // scene may still be loading, they are not part of the first frame. Both hold black (zero
    // bytes) until that frame draws all of them.
    if (window->w <= 0 || window->h <= 0) return;
    EnsureCanvas(window->w, window->h, window->format->format);
    constexpr std::size_t Page = 4096;
    auto touch = [](void* pixels, std::size_t bytes) {
        volatile unsigned char* p = static_cast<unsigned char*>(pixels);
        for (std::size_t at = 0; at < bytes; at += Page) p[at] = 0;
    };
    cairo_surface_flush(_canvas);
    touch(cairo_image_surface_get_data(_canvas),
          static_cast<std::size_t>(cairo_image_surface_get_stride(_canvas)) * _canvasHeight);
    cairo_surface_mark_dirty(_canvas);
    if (SDL_LockSurface(window) == 0) {
        touch(window->pixels, static_cast<std::size_t>(window->pitch) * window->h);
        SDL_UnlockSurface(window);
    }
}

WindowApp::~WindowApp() {
    if (_shown) SDL_FreeSurface(_shown);
    if (_canvas) cairo_surface_destroy(_canvas);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Engine::Vector2 WindowApp::ToCanvas(const Engine::Scene& scene, double x, double y) const {
    // Window coordinates to drawn pixels (they differ on high-density displays), then to canvas.
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetWindowSizeInPixels(_window, &pw, &ph);
    if (ww > 0 && wh > 0) {
        x *= static_cast<double>(pw) / ww;
        y *= static_cast<double>(ph) / wh;
    }
    return CanvasFrame(scene.CanvasSize(), pw, ph).ToCanvas(x, y);
}

AdPointerGate::Screens WindowApp::AdScreens() const {
    if (!_ads) return {};
    return {_ads->admob.Screen(), _ads->unityAds.Screen()};
}

void WindowApp::PointerDown(Engine::Scene& scene, double x, double y) {
    _pointerHeld = true;
    const Engine::Vector2 point = ToCanvas(scene, x, y);
    if (_gate.Down(point, AdScreens(), scene.CanvasSize())) scene.GetInput().PointerDown(point);
}

void WindowApp::PointerMove(Engine::Scene& scene, double x, double y) {
    if (_pointerHeld && _gate.Move()) scene.GetInput().PointerMove(ToCanvas(scene, x, y));
}

void WindowApp::PointerUp(Engine::Scene& scene, double x, double y) {
    if (!_pointerHeld) return;
    _pointerHeld = false;
    const Engine::Vector2 point = ToCanvas(scene, x, y);
    const AdPointerGate::Release release = _gate.Up(point, scene.CanvasSize());
    if (release.toScene) scene.GetInput().PointerUp(point);
    if (release.closeAd && _ads) _ads->CloseFullScreenAds();
}

bool WindowApp::HandleEvent(const SDL_Event& e, Engine::Scene& scene) {
    int pw = 0, ph = 0;
    SDL_GetWindowSize(_window, &pw, &ph);
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED) {
                _presentAgain = true;
            }
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) &&
                !TestAdPainter::ShowsFullScreen(AdScreens())) {
                scene.GetInput().PressBack();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !_pointerHeld)
                PointerDown(scene, e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            PointerMove(scene, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) PointerUp(scene, e.button.x, e.button.y);
            break;
        // The first finger is the primary pointer; finger positions are 0..1 of the window.
        case SDL_FINGERDOWN:
            if (!_pointerHeld) PointerDown(scene, e.tfinger.x * pw, e.tfinger.y * ph);
            break;
        case SDL_FINGERMOTION:
            PointerMove(scene, e.tfinger.x * pw, e.tfinger.y * ph);
            break;
        case SDL_FINGERUP:
            PointerUp(scene, e.tfinger.x * pw, e.tfinger.y * ph);
            break;
        default:
            break;
    }
    return true;
}

void WindowApp::EnsureCanvas(int w, int h, std::uint32_t windowFormat) {
    // Drawn in the window's own format where Cairo has it, so that showing a frame is a plain
    // copy of rows: the window's surface is mostly RGB without alpha (X11, the dummy driver), and
    // converting ARGB into it costs about three times as much. Every pixel is opaque, so both
    // formats hold the same colours.
    const bool rgb = windowFormat == SDL_PIXELFORMAT_RGB888;
    if (_canvas && w == _canvasWidth && h == _canvasHeight && rgb == _canvasRgb) return;
    if (_shown) SDL_FreeSurface(_shown);
    if (_canvas) cairo_surface_destroy(_canvas);
    _canvas = cairo_image_surface_create(rgb ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(_canvas) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make the window's canvas");
    // Cairo's ARGB32 is SDL's ARGB8888 in native byte order, its RGB24 SDL's RGB888 (XRGB8888);
    // copied as they are, without blending.
    _shown = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(_canvas), w, h, 32, cairo_image_surface_get_stride(_canvas),
        rgb ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
    if (!_shown) throw std::runtime_error(SdlError("cannot make the window's canvas"));
    SDL_SetSurfaceBlendMode(_shown, SDL_BLENDMODE_NONE);
    _canvasWidth = w;
    _canvasHeight = h;
    _canvasRgb = rgb;
    _sceneRenderer.Forget();
    _presentAgain = true;
}

void WindowApp::Present(const Engine::Scene& scene, Toasts& toasts, bool capture) {
    // The window's own pixels (X11 shared memory, a Wayland buffer): only the changed rectangles
    // are copied there and handed to the display.
    SDL_Surface* window = SDL_GetWindowSurface(_window);
    if (!window) throw std::runtime_error(SdlError("cannot draw into the window"));
    const int w = window->w, h = window->h;
    if (w <= 0 || h <= 0) return;
    if (window != _windowSurface)
        _presentAgain = true;  // made anew (resized): it holds nothing yet
    _windowSurface = window;
    EnsureCanvas(w, h, window->format->format);
    cairo_t* cr = cairo_create(_canvas);
    const Damage damage = _sceneRenderer.DrawChanges(
        scene, cr, w, h, Overlays{toasts.Visible(scene.GetTime().UnscaledNow()), AdScreens()});
    cairo_destroy(cr);
    if (capture) Capture();
    if (damage.Empty() && !_presentAgain) return;
    cairo_surface_flush(_canvas);
    std::vector<SDL_Rect> rects;
    if (_presentAgain) {
        rects.push_back({0, 0, w, h});
    } else {
        for (const PixelRect& r : damage.Rects()) rects.push_back({r.x, r.y, r.w, r.h});
    }
    for (SDL_Rect& r : rects) {
        SDL_Rect to = r;
        if (SDL_BlitSurface(_shown, &r, window, &to) != 0)
            throw std::runtime_error(SdlError("cannot draw"));
    }
    if (SDL_UpdateWindowSurfaceRects(_window, rects.data(), static_cast<int>(rects.size())) != 0) {
        throw std::runtime_error(SdlError("cannot show the window"));
    }
    _presentAgain = false;
    ++_framesPresented;
    if (!_shownFirstFrame) {
        _shownFirstFrame = true;
        if (_settings.onFirstFrame) _settings.onFirstFrame();
    }
}

void WindowApp::Capture() const {
    cairo_surface_flush(_canvas);
    // Written as a screenshot is, with its (opaque) alpha, whatever the canvas's format.
    cairo_surface_t* image =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _canvasWidth, _canvasHeight);
    cairo_t* cr = cairo_create(image);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, _canvas, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(image, _settings.capture.c_str());
    cairo_surface_destroy(image);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot capture the window to '" + _settings.capture + "'");
    }
}

bool WindowApp::Step(Engine::Scene& scene, Toasts& toasts, float frameTime,
                     const std::function<void(double)>& onFrame) {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) running = HandleEvent(event, scene) && running;
    if (_gate.CancelSceneFor(AdScreens())) scene.GetInput().PointerUp(AdPointerGate::Away);
    scene.Frame(frameTime);
    if (onFrame) onFrame(scene.GetTime().UnscaledNow());
    Present(scene, toasts, false);
    return running;
}

long WindowApp::Run(Engine::Scene& scene, Toasts& toasts,
                    const std::function<void(double)>& onFrame) {
    return Run([&] { return Content{scene, toasts}; }, onFrame);
}

std::function<void()> WindowApp::WakeHook() const {
    // What wakes the loop from another thread is an event of its own in SDL's queue; the hook
    // holds nothing of the window, so a post after the window went pushes into nothing.
    return [type = _wakeEvent] {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    };
}

long WindowApp::Run(const std::function<Content()>& content,
                    const std::function<void(double)>& onFrame) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    constexpr auto FramePeriod = std::chrono::microseconds(16667);
    constexpr double Never = std::numeric_limits<double>::infinity();
    const std::function<void()> wake = WakeHook();
    Engine::MainThreadExecutor* hookedExecutor = nullptr;
    Toasts* hookedToasts = nullptr;
    auto last = Clock::now();
    const auto started = last;
    auto due = last;
    long frames = 0;
    bool running = true;
    bool slept = false;  // the loop slept, nothing moving, since the last frame
    while (running) {
        const auto now = Clock::now();
        double delta = Seconds(now - last).count();
        last = now;
        const Content shown = content();
        if (slept) {
            // The scene stood still meanwhile: its clocks catch up, its frame is one frame long.
            const double idle = std::max(0.0, delta - Seconds(FramePeriod).count());
            shown.scene.GetTime().PassIdle(idle);
            delta -= idle;
        }
        delta = std::clamp(delta, 0.0, 0.1);
        // Hooked every frame: a live preview's reload brings a scene with an executor of its own
        // (and the old one is gone, its address free for the new one).
        shown.scene.Executor().SetWakeHook(wake);
        shown.toasts.SetWakeHook(wake);
        hookedExecutor = &shown.scene.Executor();
        hookedToasts = &shown.toasts;
        const long presented = _framesPresented;
        running = Step(shown.scene, shown.toasts, static_cast<float>(delta), onFrame);
        ++frames;
        if (_settings.quitAfter > 0 && Seconds(now - started).count() >= _settings.quitAfter) {
            running = false;
        }
        if (_settings.closeRequested && _settings.closeRequested()) running = false;
        // The next frame is due one period after this one was (or now, after a long frame).
        due = std::max(due + FramePeriod, Clock::now() - FramePeriod);
        slept = false;
        if (running && _framesPresented == presented && !_presentAgain &&
            !TestAdPainter::ShowsFullScreen(AdScreens())) {
            // Nothing drew and nothing may move before the first of these: sleep until then.
            const double sceneNow = shown.scene.GetTime().UnscaledNow();
            double wakeIn = std::min(shown.scene.NextDue(), shown.toasts.NextEnd()) - sceneNow;
            if (_settings.quitAfter > 0)
                wakeIn =
                    std::min(wakeIn, _settings.quitAfter - Seconds(Clock::now() - started).count());
            if (wakeIn > Seconds(due - Clock::now()).count()) {
                slept = true;
                const auto until = wakeIn == Never
                                       ? Clock::time_point::max()
                                       : Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                            Seconds(std::min(wakeIn, 3600.0)));
                SDL_Event event;
                for (bool woken = false; !woken && running;) {
                    const auto left = until == Clock::time_point::max()
                                          ? -1
                                          : std::chrono::duration_cast<std::chrono::milliseconds>(
                                                until - Clock::now())
                                                    .count() +
                                                1;
                    if (left == 0 || left < -1) break;
                    if (SDL_WaitEventTimeout(&event, static_cast<int>(left)) == 1) {
                        running = HandleEvent(event, shown.scene) && running;
                        woken = true;
                    } else if (left != -1 && Clock::now() >= until) {
                        break;
                    }
                }
                due = Clock::now();
                continue;
            }
        }
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
            if (left <= 0 || !running) break;
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, static_cast<int>(left)) == 1) {
                running = HandleEvent(event, shown.scene) && running;
            }
        }
    }
    if (hookedExecutor) hookedExecutor->SetWakeHook({});
    if (hookedToasts) hookedToasts->SetWakeHook({});
    if (!_settings.capture.empty()) {
        const Content shown = content();
        Present(shown.scene, shown.toasts, true);
    }
    return frames;
}

}  // namespace Window
