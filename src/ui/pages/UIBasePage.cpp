/*
 * Gives pages their shared behaviour: animation calls go to the animator found by Initialize, and
 * Show goes to the page's own stack. Both pointers are reached through accessors that throw when
 * unset, so a badly wired page fails with its path instead of a null access.
 */
#include "ui/pages/UIBasePage.h"

#include <stdexcept>

#include "engine/References.h"
#include "ui/animations/BasePageAnimator.h"
#include "ui/pages/UIPagesController.h"

namespace UI::UIStates {

// _animator and _isInitialized are left at their defaults here; copied, they would make Initialize
// return early and leave the copy driving the template's animator.
UIBasePage::UIBasePage(const UIBasePage& other)
    : Engine::Component(other),
      hideByEscape(other.hideByEscape),
      showInterAdOnHide(other.showInterAdOnHide),
      UIPagesController(other.UIPagesController) {}

void UIBasePage::ListReferences(Engine::References& refs) {
    refs(UIPagesController).Runtime(_animator);
}

void UIBasePage::Initialize() {
    if (_isInitialized) return;
    _animator = &Object().RequireComponent<Animations::BasePageAnimator>("BasePageAnimator");
    _animator->Initialize();
    // Set last, so an Initialize that threw can be called again.
    _isInitialized = true;
}

bool UIBasePage::CanPlayAnimation() const { return !Animator().IsNowPlayingAnyAnimation(); }

void UIBasePage::PlayShowAnimation() { Animator().Show(); }

void UIBasePage::PlayHideAnimation() { Animator().Hide(); }

void UIBasePage::FinishAnimation() { Animator().Finish(); }

bool UIBasePage::Show() { return Pages().ShowPage(this); }

UI::UIStates::UIPagesController& UIBasePage::Pages() const {
    if (!UIPagesController)
        throw std::logic_error("page '" + Object().Path() + "' belongs to no UIPagesController");
    return *UIPagesController;
}

Animations::BasePageAnimator& UIBasePage::Animator() const {
    if (!_animator)
        throw std::logic_error("page '" + Object().Path() + "' was used before Initialize");
    return *_animator;
}

}  // namespace UI::UIStates
