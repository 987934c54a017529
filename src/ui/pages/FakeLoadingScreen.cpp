/*
 * Runs a timed bar on the page stack until an interstitial is ready or the time is up. Showing the
 * page starts the ads and a routine that moves the bar step by step and finally pops the page. The
 * bar moves by tweens, and the per-frame update reads the fill they have reached, so the label
 * follows the visible bar and not its target.
 */
#include "ui/pages/FakeLoadingScreen.h"

#include <stdexcept>

#include "ads/IAdsController.h"
#include "engine/References.h"
#include "engine/Scene.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "ui/animations/BasePageAnimator.h"
#include "ui/pages/UIPagesController.h"

namespace UI::UIStates::FakeLoadingScripts {

void PercentTextController::SetPercentsToText(int percentage) {
    // The remembered value starts at -1, so a first call with 0 still writes the label.
    if (percentage == _previousPercents) return;
    _percentText->text = std::to_string(percentage) + " %";
    _previousPercents = percentage;
}

FakeLoadingScreen::FakeLoadingScreen(const FakeLoadingScreen& other)
    : Engine::ComponentOf<FakeLoadingScreen, UISimplePage>(other),
      waitingTimeout(other.waitingTimeout),
      cyclesDelay(other.cyclesDelay),
      animationChangeCurve(other.animationChangeCurve),
      adsController(other.adsController),
      loadingBar(other.loadingBar),
      percentText(other.percentText) {}

void FakeLoadingScreen::ListReferences(Engine::References& refs) {
    UISimplePage::ListReferences(refs);
    refs(adsController, loadingBar, percentText);
}

void FakeLoadingScreen::Initialize() {
    if (_isInitialized) return;
    UISimplePage::Initialize();
    // The controller is bound to this page's own label; without a label it stays null and the
    // frame update does nothing.
    if (percentText) _percentTextController = std::make_unique<PercentTextController>(*percentText);
}

AD::IAdsController& FakeLoadingScreen::Ads() const {
    if (!adsController)
        throw std::logic_error("FakeLoadingScreen of '" + Object().Path() +
                               "' has no adsController");
    return *adsController;
}

void FakeLoadingScreen::PlayShowAnimation() {
    Animator().Show();
    // Loading starts before the routine, whose check asks the same controller whether an
    // interstitial is loaded.
    Ads().StartLoadingAds();
    StartRoutine(WaitInterAd());
}

void FakeLoadingScreen::CurrentPageShow(UIBasePage* previousPage) {
    UpdateLoadingBar(0);
    UISimplePage::CurrentPageShow(previousPage);
}

void FakeLoadingScreen::CurrentPageHide(UIBasePage* previousPage) {
    UpdateLoadingBar(1);
    UISimplePage::CurrentPageHide(previousPage);
}

Engine::Routine FakeLoadingScreen::WaitInterAd() {
    float secondPassed = 0;
    Engine::WaitForSeconds wait{cyclesDelay};
    while (true) {
        // With a timeout of 7 and a delay of 1, the checks see 0, 1, 2 and so on; the eighth sees
        // 7 and leaves, about seven seconds after the first. A loaded interstitial ends the wait
        // at the next check, not at once.
        if (secondPassed >= waitingTimeout || Ads().IsInterAdLoaded()) {
            if (Pages().HideLastState()) co_return;
            // A screen that stayed here would stay for good: nothing else pops it.
            Services().log.Info(
                "FakeLoadingScreen: the page stack refused to leave the loading screen of '" +
                Object().Path() + "'; trying again every frame");
            do {
                co_await Engine::NextFrame{};
                // HideLastState pops whatever page is last, so once another page is on top, or
                // this one is gone, a retry would close the wrong page.
                if (!IsTopPage()) co_return;
            } while (!Pages().HideLastState());
            co_return;
        }
        secondPassed += cyclesDelay;
        // The time is added before the wait, so the bar heads for the end of the coming step: with
        // 7 and 1, the first target is 1/7 and the seventh is 1.
        UpdateLoadingBar(secondPassed / waitingTimeout);
        co_await wait;
    }
}

bool FakeLoadingScreen::IsTopPage() const {
    const auto& stack = Pages().pageStack;
    return !stack.empty() && stack.back() == this;
}

void FakeLoadingScreen::UpdateLoadingBar(float percentage) {
    if (!loadingBar)
        throw std::logic_error("FakeLoadingScreen of '" + Object().Path() + "' has no loadingBar");
    Engine::TweenRunner& tweens = GetScene().Tweens();
    auto fill = Engine::WidgetTweens::FillAmount(*loadingBar, percentage, 1);
    fill.SetEase(animationChangeCurve);
    tweens.Play(std::move(fill));
    auto turn =
        Engine::WidgetTweens::RotationZ(loadingBar->Object().Transform(), percentage * 180, 1);
    turn.SetEase(animationChangeCurve);
    tweens.Play(std::move(turn));
}

void FakeLoadingScreen::OnFrame() {
    if (!_percentTextController) return;
    // The cast cuts off the fraction: a fill of 0.558 shows 55, and 100 appears only when the bar
    // is full.
    _percentTextController->SetPercentsToText(static_cast<int>(loadingBar->FillAmount() * 100));
}

}  // namespace UI::UIStates::FakeLoadingScripts
