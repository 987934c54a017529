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
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
