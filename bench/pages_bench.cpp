// Per-frame cost of the page machinery: pages, animators, tweens, the loading screen and the side
// menu, in scenes stepped frame by frame with a fixed frame time.
//
//   cmake --preset release && cmake --build --preset release --target pages_bench
//   ./build/release/bench/pages_bench
//
// BM_IdleDemoFrame       a scene the size of the demo app (a dozen pages, a few hundred objects)
//                        with nothing moving.
// BM_BusiestDemoFrame    the same scene with everything that can move at once moving: a simple
//                        page sliding out and another in, a box fading in, the loading bar's two
//                        tweens and the side menu gliding.
// BM_StressFrame/N       100 pages sliding and N standalone tweens (N = 0 .. 10000), for how the
//                        cost grows with the number of tweens.
// BM_UnchangedFrame/N    finding that nothing changed in a frame of N objects (pictures and
//                        texts in a grid over a 1080 x 2340 canvas), drawn at that size: the
//                        display list built and compared with the last one (N = 1000 .. 10000).
// BM_NudgeRepaint        one small object of a dense grid (texts over pictures, each reaching
//                        its neighbours) moving 1 px back and forth; repaintedShare is the part
//                        of the target that each frame draws again.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ads/IAdsController.h"
#include "engine/Scene.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/animations/OverlayPageAnimator.h"
#include "ui/animations/SimplePageAnimator.h"
#include "ui/pages/FakeLoadingScreen.h"
#include "ui/pages/UIOverlayPage.h"
#include "ui/pages/UIPagesController.h"
#include "ui/pages/UISimplePage.h"
#include "ui/side_menu/SideAndSlideMenu.h"
#include "window/SceneRenderer.h"

namespace {

using namespace UI;
using Engine::AnimationCurve;
using Engine::Scene;

constexpr float FrameTime = 1.0f / 60;

class NoAds : public AD::IAdsController {
public:
    bool NeedShowConsentPage() const override { return true; }
    void ShowInterAd(AD::AdsResultAction handler) override {
        if (handler) handler(AD::AdsResult::NotReady);
    }
    void StartLoadingAds() override {}
    bool IsInterAdLoaded() const override { return false; }
};

Animations::PositionAnimations::AnchoredPositionAnimationParametersPtr Slide(float duration) {
    using Animations::PositionAnimations::PositionAnimationParameters;
    const auto ease = AnimationCurve::EaseInOut();
    return std::make_shared<Animations::PositionAnimations::AnchoredPositionAnimationParameters>(
        PositionAnimationParameters({1080, 0}, duration, ease, ease, {0, 0}),
        PositionAnimationParameters({0, 0}, duration, ease, ease, {-1080, 0}));
}

Animations::AlphaAnimations::CanvasGroupAnimationParametesPtr Fade(float duration) {
    using Animations::AlphaAnimations::AlphaAnimationParameters;
    const auto ease = AnimationCurve::EaseInOut();
    return std::make_shared<Animations::AlphaAnimations::CanvasGroupAnimationParametes>(
        AlphaAnimationParameters(0, duration, ease, 1),
        AlphaAnimationParameters(1, duration, ease, 0));
}

// "prefix<n>", built in place (g++ 12 warns falsely on "literal" + std::string at -O2).
std::string Named(const char* prefix, int n) {
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

// Some widgets under a page, as a page of the demo carries them.
void Fill(Scene& scene, Engine::GameObject& page, int widgets) {
    for (int i = 0; i < widgets; ++i) {
        auto& o = scene.CreateObject(Named("w", i), &page);
        if (i % 3 == 0)
            o.AddComponent<Engine::Text>().text = "text";
        else
            o.AddComponent<Engine::Image>();
        if (i % 5 == 0) o.AddComponent<Engine::Button>();
    }
}

template <class Page>
Page& MakePage(Scene& scene, const std::string& name, bool overlay, float duration, int widgets) {
    auto& o = scene.CreateObject(name);
    o.AddComponent<Engine::CanvasGroup>();
    if (overlay) {
        o.AddComponent<Animations::OverlayPageAnimator>().animations = Fade(duration);
    } else {
        o.AddComponent<Animations::SimplePageAnimator>().animations = Slide(duration);
    }
    o.GetComponent<Animations::BasePageAnimator>()->SetActiveOnInitialize = false;
    Fill(scene, o, widgets);
    return o.AddComponent<Page>();
}

struct DemoScene {
    explicit DemoScene(float duration) {
        pages = &scene.CreateObject("pages").AddComponent<UIStates::UIPagesController>();
        pages->adsController = &ads;
        home = &MakePage<UIStates::UISimplePage>(scene, "home", false, duration, 40);
        loading = &MakePage<UIStates::FakeLoadingScripts::FakeLoadingScreen>(scene, "loading",
                                                                             false, duration, 10);
        auto& bar = scene.CreateObject("bar", &loading->Object());
        loading->loadingBar = &bar.AddComponent<Engine::Image>();
        loading->percentText =
            &scene.CreateObject("percent", &loading->Object()).AddComponent<Engine::Text>();
        loading->adsController = &ads;
        loading->animationChangeCurve = AnimationCurve::EaseInOut();
        for (int i = 0; i < 6; ++i) {
            others.push_back(
                &MakePage<UIStates::UISimplePage>(scene, Named("page", i), false, duration, 25));
        }
        for (int i = 0; i < 4; ++i) {
            others.push_back(
                &MakePage<UIStates::UIOverlayPage>(scene, Named("box", i), true, duration, 8));
        }
        auto& menuObject = scene.CreateObject("menu");
        menuObject.Transform().sizeDelta = {600, 1920};
        Fill(scene, menuObject, 20);
        menu = &menuObject.AddComponent<UIStates::SideAndSlideMenu::SideAndSlideMenu>();
        menu->overlayImage = &scene.CreateObject("overlay").AddComponent<Engine::Image>();
        pages->pageStack = {home};
        for (auto* p : others) p->UIPagesController = pages;
        home->UIPagesController = pages;
        loading->UIPagesController = pages;
        scene.Frame(FrameTime);
        for (int i = 0; i < 120; ++i) scene.Frame(FrameTime);  // settle the start
    }
    // Gives every page animations of the given length.
    void Retime(float duration) {
        std::vector<Animations::BasePageAnimator*> animators;
        scene.Root().GetComponentsInChildren(animators);
        for (auto* a : animators) {
            if (auto* s = dynamic_cast<Animations::SimplePageAnimator*>(a))
                s->animations = Slide(duration);
            if (auto* o = dynamic_cast<Animations::OverlayPageAnimator*>(a))
                o->animations = Fade(duration);
        }
    }
    std::size_t Objects() const {
        std::size_t n = 0;
        Count(scene.Root(), n);
        return n;
    }
    static void Count(const Engine::GameObject& o, std::size_t& n) {
        ++n;
        for (const auto& c : o.Children()) Count(*c, n);
    }

    NoAds ads;
    Scene scene{nullptr, {1080, 1920}};
    UIStates::UIPagesController* pages = nullptr;
    UIStates::UIBasePage* home = nullptr;
    UIStates::FakeLoadingScripts::FakeLoadingScreen* loading = nullptr;
    std::vector<UIStates::UIBasePage*> others;
    UIStates::SideAndSlideMenu::SideAndSlideMenu* menu = nullptr;
};

void BM_IdleDemoFrame(benchmark::State& state) {
    DemoScene demo(0.3f);
    for (auto _ : state) demo.scene.Frame(FrameTime);
    state.counters["objects"] = static_cast<double>(demo.Objects());
}
BENCHMARK(BM_IdleDemoFrame);

void BM_BusiestDemoFrame(benchmark::State& state) {
    // Animations long enough to stay mid-flight for the whole measurement.
    DemoScene demo(0.3f);
    demo.Retime(1e6f);
    demo.menu->decelerationRate = 1e-6f;
    demo.pages->ShowPage(demo.others[0]);  // home slides out, page0 slides in
    demo.pages->pageStack.push_back(demo.others[6]);
    demo.others[6]->PlayShowAnimation();  // and a box fades in over it
    demo.menu->Open();                    // the menu glides
    auto& bar = *demo.loading->loadingBar;
    demo.scene.Tweens().Play(
        Engine::WidgetTweens::FillAmount(bar, 1, 1e6f).SetEase(AnimationCurve::EaseInOut()));
    demo.scene.Tweens().Play(Engine::WidgetTweens::RotationZ(bar.Object().Transform(), 180, 1e6f));
    demo.scene.Frame(FrameTime);
    for (auto _ : state) demo.scene.Frame(FrameTime);
    state.counters["liveSequences"] = static_cast<double>(demo.scene.Tweens().LiveCount());
}
BENCHMARK(BM_BusiestDemoFrame);

void BM_StressFrame(benchmark::State& state) {
    Scene scene(nullptr, {1080, 1920});
    NoAds ads;
    std::vector<UIStates::UIBasePage*> pageList;
    for (int i = 0; i < 100; ++i) {
        pageList.push_back(
            &MakePage<UIStates::UISimplePage>(scene, Named("p", i), i % 2 == 1, 1e6f, 3));
    }
    auto& holder = scene.CreateObject("values");
    std::vector<Engine::Image*> images;
    const int tweens = static_cast<int>(state.range(0));
    for (int i = 0; i < 64; ++i)
        images.push_back(&scene.CreateObject("i", &holder).AddComponent<Engine::Image>());
    scene.Frame(FrameTime);
    for (auto* p : pageList) p->PlayShowAnimation();
    for (int i = 0; i < tweens; ++i) {
        scene.Tweens().Play(Engine::WidgetTweens::FillAmount(*images[i % images.size()], 1, 1e6f)
                                .SetEase(AnimationCurve::EaseInOut()));
    }
    scene.Frame(FrameTime);
    for (auto _ : state) scene.Frame(FrameTime);
    state.counters["liveSequences"] = static_cast<double>(scene.Tweens().LiveCount());
}
BENCHMARK(BM_StressFrame)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000);

constexpr int TargetWidth = 1080, TargetHeight = 2340;

// A target of the phone's full size that DrawChanges keeps across frames.
class Target {
public:
    Target()
        : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, TargetWidth, TargetHeight)),
          _cr(cairo_create(_surface)) {}
    ~Target() {
        cairo_destroy(_cr);
        cairo_surface_destroy(_surface);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    cairo_t* Cr() const { return _cr; }

private:
    cairo_surface_t* _surface;
    cairo_t* _cr;
};

// `count` objects in a grid that fills the canvas: every third a text (each its own), the others
// pictures of a few colours.
std::vector<Engine::GameObject*> Grid(Scene& scene, int count) {
    const int columns = std::max(
        1, static_cast<int>(std::ceil(std::sqrt(count * double(TargetWidth) / TargetHeight))));
    const int rows = (count + columns - 1) / columns;
    const float w = float(TargetWidth) / columns, h = float(TargetHeight) / rows;
    std::vector<Engine::GameObject*> objects;
    for (int i = 0; i < count; ++i) {
        auto& o = scene.CreateObject(Named("o", i));
        o.Transform().anchorMin = o.Transform().anchorMax = {0, 0};
        o.Transform().pivot = {0, 0};
        o.Transform().anchoredPosition = {float(i % columns) * w, float(i / columns) * h};
        o.Transform().sizeDelta = {w, h};
        if (i % 3 == 0) {
            auto& text = o.AddComponent<Engine::Text>();
            text.text = Named("t", i);
            text.fontSize = std::max(6.0f, h * 0.6f);
        } else {
            o.AddComponent<Engine::Image>().color = {0.1f * float(i % 7), 0.5f, 0.8f, 1};
        }
        objects.push_back(&o);
    }
    return objects;
}

void BM_UnchangedFrame(benchmark::State& state) {
    Scene scene(nullptr, {TargetWidth, TargetHeight});
    Grid(scene, static_cast<int>(state.range(0)));
    scene.Frame(FrameTime);
    Target target;
    Window::SceneRenderer renderer;
    renderer.DrawChanges(scene, target.Cr(), TargetWidth, TargetHeight);
    renderer.DrawChanges(scene, target.Cr(), TargetWidth, TargetHeight);
    for (auto _ : state) {
        const Window::Damage damage =
            renderer.DrawChanges(scene, target.Cr(), TargetWidth, TargetHeight);
        if (!damage.Empty()) state.SkipWithError("an unchanged frame drew");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UnchangedFrame)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(5000)
    ->Arg(10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_NudgeRepaint(benchmark::State& state) {
    Scene scene(nullptr, {TargetWidth, TargetHeight});
    // 36 x 36 cells; under each text a picture as wide as the cell, so that everything touches
    // its neighbours.
    std::vector<Engine::GameObject*> cells;
    for (int i = 0; i < 30 * 65; ++i) {
        auto& o = scene.CreateObject(Named("c", i));
        o.Transform().anchorMin = o.Transform().anchorMax = o.Transform().pivot = {0, 0};
        o.Transform().anchoredPosition = {float(i % 30) * 36, float(i / 30) * 36};
        o.Transform().sizeDelta = {36, 36};
        o.AddComponent<Engine::Image>().color = {0.2f, 0.1f * float(i % 9), 0.6f, 1};
        auto& label = scene.CreateObject("label", &o);
        label.Transform().Stretch();
        auto& text = label.AddComponent<Engine::Text>();
        text.text = "Ag";
        text.fontSize = 30;
        cells.push_back(&o);
    }
    Engine::GameObject& moving = *cells[32 * 30 + 15];
    scene.Frame(FrameTime);
    Target target;
    Window::SceneRenderer renderer;
    renderer.DrawChanges(scene, target.Cr(), TargetWidth, TargetHeight);
    double repainted = 0;
    long frames = 0;
    float step = 1;
    for (auto _ : state) {
        moving.Transform().anchoredPosition.x += step;
        step = -step;
        const Window::Damage damage =
            renderer.DrawChanges(scene, target.Cr(), TargetWidth, TargetHeight);
        for (const Window::PixelRect& r : damage.Rects()) repainted += double(r.Area());
        ++frames;
    }
    state.counters["repaintedShare"] =
        repainted / double(frames) / (double(TargetWidth) * TargetHeight);
}
BENCHMARK(BM_NudgeRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
