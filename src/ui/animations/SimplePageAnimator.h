#pragma once
// Slides its page: tweens the anchored position from the start to the end position of the show or
// hide parameters, X and Y side by side on their own curves, over the parameters' duration.
#include "ui/animations/AnchoredPositionAnimationParameters.h"
#include "ui/animations/BasePageAnimator.h"

namespace UI::Animations {

class SimplePageAnimator : public Engine::ComponentOf<SimplePageAnimator, BasePageAnimator> {
public:
    PositionAnimations::AnchoredPositionAnimationParametersPtr animations;

    void Show() override;
    void Hide() override;

private:
    void StartAnimation(const PositionAnimations::PositionAnimationParameters& parameters);
    const PositionAnimations::AnchoredPositionAnimationParameters& Animations() const;
};

}  // namespace UI::Animations
