#pragma once
// The asset an OverlayPageAnimator plays: one fade for showing its page and one for hiding it.
// Shared, read-only data made with the scene. (The name's spelling is the asset type's own.)
#include <memory>

#include "ui/animations/AlphaAnimationParameters.h"

namespace UI::Animations::AlphaAnimations {

class CanvasGroupAnimationParametes {
public:
    CanvasGroupAnimationParametes(AlphaAnimationParameters showAnimationParameters,
                                  AlphaAnimationParameters hideAnimationParameters)
        : _showAnimationParameters(std::move(showAnimationParameters)),
          _hideAnimationParameters(std::move(hideAnimationParameters)) {}

    const AlphaAnimationParameters& ShowAnimationParameters() const { return _showAnimationParameters; }
    const AlphaAnimationParameters& HideAnimationParameters() const { return _hideAnimationParameters; }

private:
    AlphaAnimationParameters _showAnimationParameters;
    AlphaAnimationParameters _hideAnimationParameters;
};

using CanvasGroupAnimationParametesPtr = std::shared_ptr<const CanvasGroupAnimationParametes>;

}  // namespace UI::Animations::AlphaAnimations
