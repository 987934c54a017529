/*
 * Turns Show and Hide into a single alpha tween on the page's group. BeginShow or BeginHide has to
 * run before StartAnimation, because it replaces the sequence that the tween is appended to.
 */
#include "ui/animations/OverlayPageAnimator.h"

#include <stdexcept>

#include "engine/tween/WidgetTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::Animations {

void OverlayPageAnimator::Show() {
    BeginShow();
    StartAnimation(Animations().ShowAnimationParameters());
}

void OverlayPageAnimator::Hide() {
    BeginHide();
    StartAnimation(Animations().HideAnimationParameters());
}

const AlphaAnimations::CanvasGroupAnimationParametes& OverlayPageAnimator::Animations() const {
    if (!animations)
        throw std::logic_error("OverlayPageAnimator of '" + Object().Path() +
                               "' has no animations");
    return *animations;
}

void OverlayPageAnimator::StartAnimation(
    const AlphaAnimations::AlphaAnimationParameters& parameters) {
    Engine::CanvasGroup& group = Group();
    // Set at once, so the fade starts from its own value whatever alpha the group had.
    // Default-built parameters, for instance, put alpha at 0 and tween it to 1.
    group.alpha = parameters.AnimationStartAlpha();
    auto fade = Engine::WidgetTweens::GroupAlpha(group, parameters.AnimationEndAlpha(),
                                                 parameters.Duration());
    fade.SetEase(parameters.AnimationAlphaCurve());
    NowAnimation().Append(std::move(fade));
}

}  // namespace UI::Animations
