#pragma once
// Building blocks of the page tests: an ads controller double, the fixture every page test starts
// from, slide and fade assets, and pages made in a scene with their group and animator, recording
// their animator's events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/IAdsController.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EventRecorder.h"
#include "support/SceneDriver.h"
#include "support/TestWorld.h"
#include "ui/animations/OverlayPageAnimator.h"
#include "ui/animations/SimplePageAnimator.h"
#include "ui/pages/UIOverlayPage.h"
#include "ui/pages/UIPagesController.h"
#include "ui/pages/UISimplePage.h"

namespace PageTestKit {

// The names every page test uses, brought in with `using namespace PageTestKit`.
using Engine::Scene;
using TestSupport::EventRecorder;
using TestSupport::SceneDriver;
using UI::UIStates::UIBasePage;
using UI::UIStates::UIPagesController;
using Events = std::vector<std::string>;

// The ads controller as the pages see it. Interstitials are either answered NotReady at once
// (no ad can be shown) or held until the test closes the ad.
class AdsDouble : public AD::IAdsController {
public:
    bool needConsent = false;
    bool interLoaded = false;
    bool holdInterstitials = false;
    int startLoadingCalls = 0;
    int showInterCalls = 0;
    std::vector<AD::AdsResultAction> shownAds;

    bool NeedShowConsentPage() const override { return needConsent; }
    void ShowInterAd(AD::AdsResultAction handler) override {
        ++showInterCalls;
        if (!holdInterstitials) {
            if (handler) handler(AD::AdsResult::NotReady);
            return;
        }
        shownAds.push_back(std::move(handler));
    }
    void StartLoadingAds() override { ++startLoadingCalls; }
    bool IsInterAdLoaded() const override { return interLoaded; }

    // The ad on screen reports its result.
    void CloseAd(AD::AdsResult result = AD::AdsResult::Watched) {
        auto handler = shownAds.front();
        shownAds.erase(shownAds.begin());
        if (handler) handler(result);
    }
};

// The world of a page test: a scene on the fake platform (empty, or loaded from a scene file's
// text), the recorder of the pages' events, the ads controller double, and the stack's controller
// and bottom page once the test made them.
class PagesTest : public ::testing::Test {
protected:
    PagesTest() = default;
    explicit PagesTest(const std::string& sceneText) : ownScene(world.Load(sceneText)) {}

    // One second of frames: every page animation of the tests has ended.
    void Settle() { scene.Frame(1); }

    TestSupport::TestWorld world;
    TestSupport::TestPlatform& platform = world.platform;
    std::unique_ptr<Scene> ownScene = world.NewScene();
    Scene& scene = *ownScene;
    EventRecorder rec;
    AdsDouble ads;
    UIBasePage* home = nullptr;
    UIPagesController* pages = nullptr;
};

// Show slides in from (1000, 0) to (0, 0); hide slides out to (-1000, 0). Linear.
inline UI::Animations::PositionAnimations::AnchoredPositionAnimationParametersPtr Slide(
    float duration) {
    using UI::Animations::PositionAnimations::PositionAnimationParameters;
    const auto line = Engine::AnimationCurve::Linear();
    return std::make_shared<
        UI::Animations::PositionAnimations::AnchoredPositionAnimationParameters>(
        PositionAnimationParameters({1000, 0}, duration, line, line, {0, 0}),
        PositionAnimationParameters({0, 0}, duration, line, line, {-1000, 0}));
}

// Show fades 0 -> 1, hide 1 -> 0. Linear.
inline UI::Animations::AlphaAnimations::CanvasGroupAnimationParametesPtr Fade(float duration) {
    using UI::Animations::AlphaAnimations::AlphaAnimationParameters;
    const auto line = Engine::AnimationCurve::Linear();
    return std::make_shared<UI::Animations::AlphaAnimations::CanvasGroupAnimationParametes>(
        AlphaAnimationParameters(0, duration, line, 1),
        AlphaAnimationParameters(1, duration, line, 0));
}

inline void RecordAnimator(UI::Animations::BasePageAnimator& animator,
                           TestSupport::EventRecorder& rec, const std::string& name) {
    animator.OnShowAnimationStart.Add([&rec, name] { rec.Record(name + ".showStart"); });
    animator.OnShowAnimationEnd.Add([&rec, name] { rec.Record(name + ".showEnd"); });
    animator.OnHideAnimationStart.Add([&rec, name] { rec.Record(name + ".hideStart"); });
    animator.OnHideAnimationEnd.Add([&rec, name] { rec.Record(name + ".hideEnd"); });
}

// An object with a group and an animator playing `animations`, inactive until shown.
template <class Animator, class Animations>
Engine::GameObject& AnimatedObject(Engine::Scene& scene, const std::string& name,
                                   Animations animations, TestSupport::EventRecorder* rec) {
    auto& object = scene.CreateObject(name);
    object.AddComponent<Engine::CanvasGroup>();
    auto& animator = object.AddComponent<Animator>();
    animator.animations = std::move(animations);
    animator.SetActiveOnInitialize = false;
    if (rec) RecordAnimator(animator, *rec, name);
    return object;
}

// An object with a group, an animator and a page component, made in a scene that is not yet
// created (the page initializes in the scene's creation). Pages start inactive.
template <class Page = UI::UIStates::UISimplePage, class... Args>
Page& MakeSimplePage(Engine::Scene& scene, const std::string& name, float duration,
                     TestSupport::EventRecorder* rec = nullptr, Args&&... args) {
    return AnimatedObject<UI::Animations::SimplePageAnimator>(scene, name, Slide(duration), rec)
        .template AddComponent<Page>(std::forward<Args>(args)...);
}

template <class Page = UI::UIStates::UIOverlayPage>
Page& MakeOverlayPage(Engine::Scene& scene, const std::string& name, float duration,
                      TestSupport::EventRecorder* rec = nullptr) {
    return AnimatedObject<UI::Animations::OverlayPageAnimator>(scene, name, Fade(duration), rec)
        .template AddComponent<Page>();
}

}  // namespace PageTestKit
