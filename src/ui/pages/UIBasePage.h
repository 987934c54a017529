#pragma once
// A page of the page stack: ties the page to its animator (on the same object) and to the stack
// it belongs to. UISimplePage and UIOverlayPage say what a push or pop does to the page beneath.
//
// Contract:
// - Initialize runs on creation (pooled boxes: by their pool) and only once: it finds the
//   object's BasePageAnimator and initializes it. Overrides begin with the same once-only test,
//   call this one, then add their own set-up. A page without an animator fails to initialize
//   with std::logic_error naming the object.
// - CanPlayAnimation: the animator is not playing. PlayShowAnimation / PlayHideAnimation: the
//   animator's Show / Hide (overridable: the way a neighbouring page moves this one).
//   FinishAnimation ends the animator's running animation at once (its end events included).
// - Show pushes this page on its own UIPagesController and tells whether the stack took it.
// - OnPageStackEnter / OnPageStackExit run right after the push / the pop; nothing here.
#include "engine/Component.h"

namespace UI::Animations {
class BasePageAnimator;
}

namespace UI::UIStates {

class UIPagesController;

class UIBasePage : public Engine::Component {
public:
    bool hideByEscape = true;
    bool showInterAdOnHide = true;

    bool IsHideByEscape() const { return hideByEscape; }
    bool IsShowInterAdOnHide() const { return showInterAdOnHide; }

    virtual void Initialize();
    virtual bool CanPlayAnimation() const;
    virtual void PlayShowAnimation();
    virtual void PlayHideAnimation();
    void FinishAnimation();
    virtual void CurrentPageShow(UIBasePage* previousPage) = 0;
    virtual void CurrentPageHide(UIBasePage* previousPage) = 0;
    virtual bool Show();
    virtual void OnPageStackEnter() {}
    virtual void OnPageStackExit() {}

    void ListReferences(Engine::References& refs) override;

    // The stack this page belongs to; set in the scene, or by the pool for pooled boxes.
    UI::UIStates::UIPagesController* UIPagesController = nullptr;

protected:
    UIBasePage() = default;
    // A copy (from a template) starts uninitialized and finds its own animator.
    UIBasePage(const UIBasePage& other);

    void OnCreate() override { Initialize(); }
    // The stack, or std::logic_error naming the page when it has none.
    UI::UIStates::UIPagesController& Pages() const;
    // The animator, or std::logic_error naming the page when Initialize has not run.
    Animations::BasePageAnimator& Animator() const;

    Animations::BasePageAnimator* _animator = nullptr;
    bool _isInitialized = false;
};

}  // namespace UI::UIStates
