#pragma once
// How one fade of a page goes: from a start to an end group alpha over a duration, eased by a
// curve. Read-only data made with the scene.
#include "engine/tween/AnimationCurve.h"

namespace UI::Animations::AlphaAnimations {

class AlphaAnimationParameters {
public:
    AlphaAnimationParameters() = default;
    AlphaAnimationParameters(float animationStartAlpha, float duration, Engine::AnimationCurve animationAlphaCurve,
                             float animationEndAlpha)
        : _animationStartAlpha(animationStartAlpha),
          _duration(duration),
          _animationAlphaCurve(std::move(animationAlphaCurve)),
          _animationEndAlpha(animationEndAlpha) {}

    float AnimationStartAlpha() const { return _animationStartAlpha; }
    float Duration() const { return _duration; }
    const Engine::AnimationCurve& AnimationAlphaCurve() const { return _animationAlphaCurve; }
    float AnimationEndAlpha() const { return _animationEndAlpha; }

private:
    float _animationStartAlpha = 0;
    float _duration = 0;
    Engine::AnimationCurve _animationAlphaCurve;
    float _animationEndAlpha = 1;
};

}  // namespace UI::Animations::AlphaAnimations
