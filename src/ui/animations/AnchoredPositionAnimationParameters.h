#pragma once
// The asset a SimplePageAnimator plays: one slide for showing its page and one for hiding it.
// Shared, read-only data made with the scene.
#include <memory>

#include "ui/animations/PositionAnimationParameters.h"

namespace UI::Animations::PositionAnimations {

class AnchoredPositionAnimationParameters {
public:
    AnchoredPositionAnimationParameters(PositionAnimationParameters showAnimationParameters,
                                        PositionAnimationParameters hideAnimationParameters)
        : _showAnimationParameters(std::move(showAnimationParameters)),
          _hideAnimationParameters(std::move(hideAnimationParameters)) {}

    const PositionAnimationParameters& ShowAnimationParameters() const { return _showAnimationParameters; }
    const PositionAnimationParameters& HideAnimationParameters() const { return _hideAnimationParameters; }

private:
    PositionAnimationParameters _showAnimationParameters;
    PositionAnimationParameters _hideAnimationParameters;
};

using AnchoredPositionAnimationParametersPtr = std::shared_ptr<const AnchoredPositionAnimationParameters>;

}  // namespace UI::Animations::PositionAnimations
