/*
 * Keeps the page stack and decides when a page may enter or leave it. ShowPage and HideLastState
 * first ask the pages involved whether they can animate, then let the moved page run its own show
 * or hide, change pageStack, and notify that page. A pop may wait for an ad callback, so its
 * completion checks the stack again. RestorePages replays such moves without guards or ads, and
 * hides can reach listeners that change the stack midway, hence the repeated searches.
 */
#include "ui/pages/UIPagesController.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "ads/IAdsController.h"
#include "engine/References.h"
#include "engine/Scene.h"
#include "ui/pages/UIBasePage.h"

namespace UI::UIStates {

void UIPagesController::ListReferences(Engine::References& refs) { refs(pageStack, adsController); }

AD::IAdsController& UIPagesController::Ads() const {
    if (!adsController)
        throw std::logic_error("UIPagesController of '" + Object().Path() +
                               "' has no adsController");
    return *adsController;
}

void UIPagesController::OnStart() {
    if (pageStack.empty()) return;
    if (!Ads().NeedShowConsentPage()) pageStack.pop_back();
    // Dropping the consent page may have emptied the stack, and back() on an empty vector is
    // undefined.
    if (pageStack.empty()) return;
    pageStack.back()->PlayShowAnimation();
}

void UIPagesController::OnFrame() {
    Engine::Scene& scene = GetScene();
    if (!scene.GetInput().BackKeyDownThisFrame()) return;
    // The bottom page is not closed by the back key, so the stack keeps at least one page here.
    if (pageStack.size() < 2) return;
    if (!pageStack.back()->IsHideByEscape()) return;
    if (scene.GetTime().TimeScale() == 0) return;
    HideLastState();
}

bool UIPagesController::ShowPage(UIBasePage* pageToShow) {
    if (!pageToShow) throw std::invalid_argument("ShowPage: pageToShow is null");
    UIBasePage* previousPage = pageStack.empty() ? nullptr : pageStack.back();
    if (previousPage == pageToShow) return false;
    if (!pageToShow->CanPlayAnimation()) return false;
    // An overlay on top always passes this test, so a page can be pushed over it while it is still
    // animating.
    if (previousPage && !previousPage->CanPlayAnimation()) return false;
    pageToShow->CurrentPageShow(previousPage);
    pageStack.push_back(pageToShow);
    // Called after push_back, so Contains already finds the page when its handler runs.
    pageToShow->OnPageStackEnter();
    return true;
}

bool UIPagesController::Contains(const UIBasePage* page) const {
    return std::find(pageStack.begin(), pageStack.end(), page) != pageStack.end();
}

namespace {

// Ends the animations that one move of the stack started, on the page moved and its neighbour.
void Settle(UIBasePage* page, UIBasePage* neighbour) {
    page->FinishAnimation();
    if (neighbour) neighbour->FinishAnimation();
}

}  // namespace

void UIPagesController::RestorePages(const std::vector<UIBasePage*>& pages) {
    std::vector<UIBasePage*> wanted;
    for (UIBasePage* page : pages) {
        if (!page || page->UIPagesController != this) continue;
        if (!wanted.empty() && wanted.back() == page) continue;
        wanted.push_back(page);
    }
    // Returns before any animation is finished, so a list with no usable page leaves running
    // animations alone too.
    if (wanted.empty()) return;
    // The start's show ends first, so that every move begins from pages at rest.
    for (UIBasePage* page : std::vector<UIBasePage*>(pageStack)) page->FinishAnimation();

    std::size_t shared = 0;
    // With a stack of A, B, C and a wanted list of A, D, shared ends at 1: C and then B are
    // popped, and D is pushed.
    while (shared < pageStack.size() && shared < wanted.size() &&
           pageStack[shared] == wanted[shared])
        ++shared;
    // A copy, because the loop below erases from pageStack while walking these pages.
    const std::vector<UIBasePage*> above(pageStack.begin() + static_cast<std::ptrdiff_t>(shared),
                                         pageStack.end());
    for (auto page = above.rbegin(); page != above.rend(); ++page) {
        auto at = std::find(pageStack.rbegin(), pageStack.rend(), *page);
        if (at == pageStack.rend()) continue;  // a listener of an earlier step took it off
        // Turns the reverse iterator into a forward index: for the top of three pages the distance
        // is 3, giving index 2.
        const auto index = static_cast<std::size_t>(std::distance(at, pageStack.rend()) - 1);
        UIBasePage* under = index > 0 ? pageStack[index - 1] : nullptr;
        (*page)->CurrentPageHide(under);
        Settle(*page, under);
        // Searched again because the hide and its end events may have changed the vector and
        // invalidated the iterator.
        at = std::find(pageStack.rbegin(), pageStack.rend(), *page);
        if (at != pageStack.rend()) pageStack.erase(std::next(at).base());
        (*page)->OnPageStackExit();
    }
    for (std::size_t i = shared; i < wanted.size(); ++i) {
        UIBasePage* previous = pageStack.empty() ? nullptr : pageStack.back();
        // Neighbours in wanted differ, so a match means a listener has already pushed this page.
        if (previous == wanted[i]) continue;
        wanted[i]->CurrentPageShow(previous);
        Settle(wanted[i], previous);
        pageStack.push_back(wanted[i]);
        wanted[i]->OnPageStackEnter();
    }
}

bool UIPagesController::StillAt(const UIBasePage* page, std::size_t index) const {
    return index < pageStack.size() && pageStack[index] == page;
}

bool UIPagesController::HideLastState() {
    const std::size_t n = pageStack.size();
    if (n == 0) throw std::out_of_range("HideLastState: the page stack is empty");
    UIBasePage* lastState = pageStack[n - 1];
    UIBasePage* previousLastState = n >= 2 ? pageStack[n - 2] : nullptr;
    if (!lastState->CanPlayAnimation()) return false;
    if (previousLastState && !previousLastState->CanPlayAnimation()) return false;

    // The completion step runs once, with the pages and the index noted here.
    auto done = std::make_shared<bool>(false);
    auto rewardAction = [this, n, lastState, previousLastState, done](AD::AdsResult) {
        if (*done) return;
        *done = true;
        // With three pages n - 1 is 2: a page pushed on top during the ad leaves index 2 unchanged
        // and the pop still completes, while a page already removed ends it here.
        if (!StillAt(lastState, n - 1)) return;
        lastState->CurrentPageHide(previousLastState);
        // A listener of the hide may have pushed a page meanwhile; the popped page is the one
        // taken.
        if (StillAt(lastState, n - 1)) {
            // Erases by index rather than with pop_back, since another page may now lie on top.
            pageStack.erase(pageStack.begin() + static_cast<std::ptrdiff_t>(n - 1));
        } else if (auto it = std::find(pageStack.rbegin(), pageStack.rend(), lastState);
                   it != pageStack.rend()) {
            // A reverse iterator's base() points one past its element, so next(it).base() is the
            // element itself. Searching from the top picks the uppermost entry of a page that
            // stands in the stack twice.
            pageStack.erase(std::next(it).base());
        }
        lastState->OnPageStackExit();
    };
    if (!lastState->IsShowInterAdOnHide()) {
        rewardAction(AD::AdsResult::NotReady);
        return true;
    }
    Ads().ShowInterAd(rewardAction);
    return true;
}

}  // namespace UI::UIStates
