#pragma once
// The page stack: pushes pages (ShowPage), pops the top page (HideLastState), optionally after an
// interstitial, and pops the top page on the back key.
//
// Contract:
// - pageStack is bottom first; its initial content comes with the scene, the consent page last.
//   On start the consent page is dropped (not shown, not told) when no consent is needed, then
//   the top page plays its show; nothing else runs for the initial pages. An empty initial stack
//   shows nothing.
// - The animation guard: a push or pop is refused, silently, while the page pushed or popped or
//   the page under it reports !CanPlayAnimation. Pushing the page already on top is refused too;
//   a page lower in the stack may be pushed again and then stands in it twice. Nothing is shown
//   or logged for a refusal; ShowPage and HideLastState only tell their caller (false), so that
//   whoever must see an operation through (a pooled box, the loading screen) can.
// - A pop of a page with showInterAdOnHide asks the ads controller for an interstitial and is
//   completed when the ads layer calls back (whatever the result); otherwise at once. Until then
//   the page stays on the stack. A completion that finds the stack changed under it (its page no
//   longer at the place noted when the pop began) does nothing: the pop went stale.
// - HideLastState on an empty stack throws std::out_of_range before changing anything.
// - RestorePages brings a started stack to the given pages (bottom first) at once, for a scene
//   that was loaded anew and should stand where the last one stood. Null pages, pages of another
//   stack and a page given right after itself are left out; with none left nothing changes.
//   The pages above what the stack and the list share at the bottom are popped, top first, and
//   the rest of the list pushed, each with its page's own hide or show (CurrentPageHide,
//   CurrentPageShow, then OnPageStackExit or OnPageStackEnter), as a pop and a push do, but with
//   no interstitial and no animation guard: every animation is finished before the next step,
//   so the pages stand as they would once their animations had run. A listener that moves the
//   stack meanwhile is not undone; pages pushed so far are not pushed again.
// - The back key pops the top page when the stack holds at least 2 pages, the top page's
//   hideByEscape is set and the time scale is not 0.
#include <vector>

#include "engine/Component.h"

namespace AD {
class IAdsController;
}

namespace UI::UIStates {

class UIBasePage;

class UIPagesController : public Engine::ComponentOf<UIPagesController> {
public:
    AD::IAdsController* adsController = nullptr;
    std::vector<UIBasePage*> pageStack;

    // True when the page was pushed.
    bool ShowPage(UIBasePage* pageToShow);
    // True when the pop was taken: done, or waiting for the ads layer to call back.
    bool HideLastState();
    bool Contains(const UIBasePage* page) const;
    void RestorePages(const std::vector<UIBasePage*>& pages);

    void ListReferences(Engine::References& refs) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    AD::IAdsController& Ads() const;
    bool StillAt(const UIBasePage* page, std::size_t index) const;
};

}  // namespace UI::UIStates
