#pragma once
// Fades its page: tweens the group alpha from the start to the end alpha of the show or hide
// parameters, over their duration, eased by their curve.
#include "ui/animations/BasePageAnimator.h"
#include "ui/animations/CanvasGroupAnimationParametes.h"

namespace UI::Animations {

class OverlayPageAnimator : public Engine::ComponentOf<OverlayPageAnimator, BasePageAnimator> {
public:
    AlphaAnimations::CanvasGroupAnimationParametesPtr animations;

    void Show() override;
    void Hide() override;

private:
    void StartAnimation(const AlphaAnimations::AlphaAnimationParameters& parameters);
    const AlphaAnimations::CanvasGroupAnimationParametes& Animations() const;
};

}  // namespace UI::Animations
