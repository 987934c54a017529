#pragma once
// The page animator that slides its page, and the slide parameters it plays.
#include <memory>

#include "engine/Vector2.h"
#include "engine/tween/AnimationCurve.h"
#include "ui/animations/BasePageAnimator.h"

namespace UI::Animations::PositionAnimations {

// How one slide of a page goes: from a start to an end anchored position over a duration, X and Y
// eased by their own curves. Read-only data made with the scene.
class PositionAnimationParameters {
public:
    PositionAnimationParameters() = default;
    PositionAnimationParameters(Engine::Vector2 animationStartPosition, float duration,
                                Engine::AnimationCurve animationXPositionCurve,
                                Engine::AnimationCurve animationYPositionCurve,
                                Engine::Vector2 animationEndPosition)
        : _animationStartPosition(animationStartPosition),
          _duration(duration),
          _animationXPositionCurve(std::move(animationXPositionCurve)),
          _animationYPositionCurve(std::move(animationYPositionCurve)),
          _animationEndPosition(animationEndPosition) {}

    Engine::Vector2 AnimationStartPosition() const { return _animationStartPosition; }
    float Duration() const { return _duration; }
    const Engine::AnimationCurve& AnimationXPositionCurve() const {
        return _animationXPositionCurve;
    }
    const Engine::AnimationCurve& AnimationYPositionCurve() const {
        return _animationYPositionCurve;
    }
    Engine::Vector2 AnimationEndPosition() const { return _animationEndPosition; }

private:
    Engine::Vector2 _animationStartPosition;
    float _duration = 0;
    Engine::AnimationCurve _animationXPositionCurve;
    Engine::AnimationCurve _animationYPositionCurve;
    Engine::Vector2 _animationEndPosition;
};

// The asset a SimplePageAnimator plays: one slide for showing its page and one for hiding it.
// Shared, read-only data made with the scene.
class AnchoredPositionAnimationParameters {
public:
    AnchoredPositionAnimationParameters(PositionAnimationParameters showAnimationParameters,
                                        PositionAnimationParameters hideAnimationParameters)
        : _showAnimationParameters(std::move(showAnimationParameters)),
          _hideAnimationParameters(std::move(hideAnimationParameters)) {}

    const PositionAnimationParameters& ShowAnimationParameters() const {
        return _showAnimationParameters;
    }
    const PositionAnimationParameters& HideAnimationParameters() const {
        return _hideAnimationParameters;
    }

private:
    PositionAnimationParameters _showAnimationParameters;
    PositionAnimationParameters _hideAnimationParameters;
};

using AnchoredPositionAnimationParametersPtr =
    std::shared_ptr<const AnchoredPositionAnimationParameters>;

}  // namespace UI::Animations::PositionAnimations

namespace UI::Animations {

// Slides its page: tweens the anchored position from the start to the end position of the show or
// hide parameters, X and Y side by side on their own curves, over the parameters' duration.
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
