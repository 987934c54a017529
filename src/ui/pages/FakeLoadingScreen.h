#pragma once
// The loading screen the app opens on: a timed bar, not tied to any real loading. Shown through
// PlayShowAnimation it starts the ads and waits, checking every cyclesDelay seconds, until an
// interstitial is loaded or waitingTimeout has passed, then pops itself off the page stack (which
// may show that interstitial first).
//
// Contract:
// - PlayShowAnimation: the animator's Show, then adsController->StartLoadingAds(), then a new
//   WaitInterAd routine on this page's object (dropped when the object goes inactive). A push by
//   ShowPage shows the screen but starts neither.
// - WaitInterAd checks at once, then after every wait of cyclesDelay seconds (scaled time; the
//   length is read when the routine starts): it leaves (HideLastState) when secondPassed >=
//   waitingTimeout or an interstitial is loaded; otherwise it adds cyclesDelay to secondPassed and
//   sends the bar to secondPassed / waitingTimeout.
// - Leaving always ends on the page below: a pop the stack refuses (a page still animating) is
//   logged once ("FakeLoadingScreen: ...") and tried again every frame while the screen is the top
//   page. When something else moves the stack meanwhile, the retries stop.
// - Sending the bar starts two standalone 1-second tweens eased by animationChangeCurve: the fill
//   amount, and the rotation to percentage * 180 degrees the shortest way. Earlier ones are not
//   stopped; overlapping tweens end with the later call's values.
// - Pushing the screen sends the bar to 0 first; popping it sends the bar to 1 first.
// - Every frame the label (when there is one) shows the fill amount * 100, truncated.
#include <memory>
#include <string>

#include "engine/tween/AnimationCurve.h"
#include "ui/pages/UISimplePage.h"

namespace AD {
class IAdsController;
}
namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace UI::UIStates::FakeLoadingScripts {

// Writes a whole-number percentage to a label as "<n> %", only when the number changes.
class PercentTextController {
public:
    explicit PercentTextController(Engine::Text& percentText) : _percentText(&percentText) {}

    void SetPercentsToText(int percentage);

private:
    int _previousPercents = -1;
    Engine::Text* _percentText;
};

class FakeLoadingScreen : public Engine::ComponentOf<FakeLoadingScreen, UISimplePage> {
public:
    float waitingTimeout = 7;
    float cyclesDelay = 1;
    Engine::AnimationCurve animationChangeCurve;
    AD::IAdsController* adsController = nullptr;
    Engine::Image* loadingBar = nullptr;
    Engine::Text* percentText = nullptr;  // may be empty

    FakeLoadingScreen() = default;
    // A copy (from a template) makes its own label controller when it initializes.
    FakeLoadingScreen(const FakeLoadingScreen& other);

    void Initialize() override;
    void PlayShowAnimation() override;
    void CurrentPageShow(UIBasePage* previousPage) override;
    void CurrentPageHide(UIBasePage* previousPage) override;

    void ListReferences(Engine::References& refs) override;

protected:
    void OnFrame() override;

private:
    void UpdateLoadingBar(float percentage);
    Engine::Routine WaitInterAd();
    bool IsTopPage() const;
    AD::IAdsController& Ads() const;

    std::unique_ptr<PercentTextController> _percentTextController;
};

}  // namespace UI::UIStates::FakeLoadingScripts
