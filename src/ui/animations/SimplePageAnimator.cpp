/*
 * Slides a page by tweening the two axes of its anchored position separately, so that each can
 * follow its own curve. BeginShow or BeginHide replaces the sequence, so it has to come before
 * StartAnimation fills it.
 */
#include "ui/animations/SimplePageAnimator.h"

#include <stdexcept>

#include "engine/tween/WidgetTweens.h"

namespace UI::Animations {

void SimplePageAnimator::Show() {
    BeginShow();
    StartAnimation(Animations().ShowAnimationParameters());
}

void SimplePageAnimator::Hide() {
    BeginHide();
    StartAnimation(Animations().HideAnimationParameters());
}

const PositionAnimations::AnchoredPositionAnimationParameters& SimplePageAnimator::Animations()
    const {
    if (!animations)
        throw std::logic_error("SimplePageAnimator of '" + Object().Path() + "' has no animations");
    return *animations;
}

void SimplePageAnimator::StartAnimation(
    const PositionAnimations::PositionAnimationParameters& parameters) {
    Engine::RectTransform& transform = AnimatedTransform();
    transform.anchoredPosition = parameters.AnimationStartPosition();
    const Engine::Vector2 end = parameters.AnimationEndPosition();
    auto x = Engine::WidgetTweens::AnchoredPositionX(transform, end.x, parameters.Duration());
    x.SetEase(parameters.AnimationXPositionCurve());
    auto y = Engine::WidgetTweens::AnchoredPositionY(transform, end.y, parameters.Duration());
    y.SetEase(parameters.AnimationYPositionCurve());
    NowAnimation().Append(std::move(x));
    // Inserting at time 0 runs Y alongside X. With a duration of 0.5, both span 0 to 0.5;
    // appending Y instead would start it at 0.5 and end it at 1.
    NowAnimation().Insert(0, std::move(y));
}

}  // namespace UI::Animations
