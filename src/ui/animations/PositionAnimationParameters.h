#pragma once
// How one slide of a page goes: from a start to an end anchored position over a duration, X and Y
// eased by their own curves. Read-only data made with the scene.
#include "engine/Vector2.h"
#include "engine/tween/AnimationCurve.h"

namespace UI::Animations::PositionAnimations {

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
    const Engine::AnimationCurve& AnimationXPositionCurve() const { return _animationXPositionCurve; }
    const Engine::AnimationCurve& AnimationYPositionCurve() const { return _animationYPositionCurve; }
    Engine::Vector2 AnimationEndPosition() const { return _animationEndPosition; }

private:
    Engine::Vector2 _animationStartPosition;
    float _duration = 0;
    Engine::AnimationCurve _animationXPositionCurve;
    Engine::AnimationCurve _animationYPositionCurve;
    Engine::Vector2 _animationEndPosition;
};

}  // namespace UI::Animations::PositionAnimations
