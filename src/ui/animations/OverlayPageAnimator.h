#pragma once
// The page animator that fades its page, and the fade parameters it plays.
#include <memory>

#include "engine/tween/AnimationCurve.h"
#include "ui/animations/BasePageAnimator.h"

namespace UI::Animations::AlphaAnimations {

// How one fade of a page goes: from a start to an end group alpha over a duration, eased by a
// curve. Read-only data made with the scene.
class AlphaAnimationParameters {
public:
    AlphaAnimationParameters() = default;
    AlphaAnimationParameters(float animationStartAlpha, float duration,
                             Engine::AnimationCurve animationAlphaCurve, float animationEndAlpha)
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

// The asset an OverlayPageAnimator plays: one fade for showing its page and one for hiding it.
// Shared, read-only data made with the scene. (The name's spelling is the asset type's own.)
class CanvasGroupAnimationParametes {
public:
    CanvasGroupAnimationParametes(AlphaAnimationParameters showAnimationParameters,
                                  AlphaAnimationParameters hideAnimationParameters)
        : _showAnimationParameters(std::move(showAnimationParameters)),
          _hideAnimationParameters(std::move(hideAnimationParameters)) {}

    const AlphaAnimationParameters& ShowAnimationParameters() const {
        return _showAnimationParameters;
    }
    const AlphaAnimationParameters& HideAnimationParameters() const {
        return _hideAnimationParameters;
    }

private:
    AlphaAnimationParameters _showAnimationParameters;
    AlphaAnimationParameters _hideAnimationParameters;
};

using CanvasGroupAnimationParametesPtr = std::shared_ptr<const CanvasGroupAnimationParametes>;

}  // namespace UI::Animations::AlphaAnimations

namespace UI::Animations {

// Fades its page: tweens the group alpha from the start to the end alpha of the show or hide
// parameters, over their duration, eased by their curve.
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
