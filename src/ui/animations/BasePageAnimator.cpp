#include "ui/animations/BasePageAnimator.h"

#include <stdexcept>

#include "engine/References.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::Animations {

// The transform, group and sequence are left at their null defaults, since the source's pointers
// refer to its own object; the copy needs its own Initialize.
BasePageAnimator::BasePageAnimator(const BasePageAnimator& other)
    : Engine::Component(other),
      SetActiveOnInitialize(other.SetActiveOnInitialize),
      OnShowAnimationStart(other.OnShowAnimationStart),
      OnShowAnimationEnd(other.OnShowAnimationEnd),
      OnHideAnimationStart(other.OnHideAnimationStart),
      OnHideAnimationEnd(other.OnHideAnimationEnd) {}

void BasePageAnimator::ListReferences(Engine::References& refs) {
    refs(OnShowAnimationStart, OnShowAnimationEnd, OnHideAnimationStart, OnHideAnimationEnd)
        .Runtime(_transform, _canvasGroup);
}

void BasePageAnimator::Initialize() {
    _transform = &Object().Transform();
    _canvasGroup = Object().GetComponent<Engine::CanvasGroup>();
    _nowAnimation = GetScene().Tweens().CreateSequence();
    Object().SetActive(SetActiveOnInitialize);
}

void BasePageAnimator::Show() { BeginShow(); }

void BasePageAnimator::Hide() { BeginHide(); }

void BasePageAnimator::RequireInitialized() const {
    if (!_nowAnimation) {
        throw std::logic_error("page animator of '" + Object().Path() +
                               "' was used before Initialize");
    }
}

void BasePageAnimator::Finish() {
    RequireInitialized();
    // An end step whose listener starts another animation here gets that one ended too.
    while (_nowAnimation->IsPlaying()) {
        auto running = _nowAnimation;
        running->Kill(true);
    }
}

void BasePageAnimator::ReplaceAnimation() {
    // What is running ends first, so that only the sequence made below stays live.
    Finish();
    _nowAnimation = GetScene().Tweens().CreateSequence();
}

void BasePageAnimator::BeginShow() {
    ReplaceAnimation();
    Object().SetActive(true);
    OnShowAnimationStart.Raise();
    Group().blocksRaycasts = true;
    _nowAnimation->SetOnDiscard([this] { OnShowAnimationEnd.Raise(); });
}

void BasePageAnimator::BeginHide() {
    ReplaceAnimation();
    OnHideAnimationStart.Raise();
    Group().blocksRaycasts = false;
    _nowAnimation->SetOnDiscard([this] {
        OnHideAnimationEnd.Raise();
        // Comes after the event, so the end step has not yet switched the object off when the
        // listeners run.
        Object().SetActive(false);
    });
}

Engine::RectTransform& BasePageAnimator::AnimatedTransform() const {
    RequireInitialized();
    return *_transform;
}

// BeginShow and BeginHide call this after ReplaceAnimation, which has already thrown if there was
// no Initialize, so a null there means that Initialize found no group.
Engine::CanvasGroup& BasePageAnimator::Group() const {
    if (!_canvasGroup)
        throw std::logic_error("page '" + Object().Path() + "' has no CanvasGroup to animate");
    return *_canvasGroup;
}

}  // namespace UI::Animations
